#include "print/month_sheet.h"

#include "i18n/language.h"
#include "i18n/text_form.h"
#include "places/places_texts.h"
#include "print/print_texts.h"
#include "report/report_texts.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QStringList>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

// Every size on the page is a part of the page's height, so that a page reads
// alike on A4 and Letter and at any resolution.
constexpr int titleParts = 36;
constexpr int monthParts = 48;
constexpr int settingsParts = 90;
constexpr int footerParts = 100;
// A cell's text is at most this part of its row's height.
constexpr double cellFill = 0.62;
// Fridays' shade: light enough for any printer's black text over it.
const QColor fridayShade(218, 218, 218);
const QColor ruleGrey(150, 150, 150);

// Each text takes its direction from its own letters, as the memo's lines
// do: an English cell on a right-to-left page still reads "24 Shaban 1448".
// The direction is set from the text's first strong letter: QPainter's
// drawText reads an automatic direction as the page's.
// The alignment is the page's, left or right as seen: without
// Qt::AlignAbsolute a right-to-left text would turn "right" into its own
// trailing side and stand at the left, over the text there.
QTextOption textOption(const QString& text, Qt::Alignment align, bool wrap = false) {
    QTextOption option(align | Qt::AlignAbsolute);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    return option;
}

QFont pixelFont(int pixels, bool bold) {
    QFont font;
    // In Arabic, Urdu and Persian, Noto's Arabic font first: a general
    // font's Arabic lacks Urdu's and Persian's forms.
    if (QLocale(installedLanguage()).textDirection() == Qt::RightToLeft) {
        font.setFamilies(QStringList{QStringLiteral("Noto Naskh Arabic")} + font.families());
    }
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

class PageDrawer {
public:
    PageDrawer(QPainter& painter, const QRect& area, const MonthSheetStyle& style)
        : p_(painter), area_(area), style_(style), rtl_(style.direction == Qt::RightToLeft),
          leading_(rtl_ ? Qt::AlignRight : Qt::AlignLeft),
          trailing_(rtl_ ? Qt::AlignLeft : Qt::AlignRight) {}

    void draw(const MonthTable& month) {
        p_.setLayoutDirection(style_.direction);
        p_.setPen(Qt::black);
        const int h = area_.height();
        int y = area_.top();
        y += textBlock(y, monthPlaceText(month, style_.locale), h / titleParts, true,
                       Qt::AlignHCenter);
        const QString gregorian = gregorianMonthText(month.first, style_.locale);
        const QString hijri = hijriMonthsText(month);
        y += textBlock(y, hijri.isEmpty() ? gregorian : texts::monthTitle.arg(gregorian, hijri),
                       h / monthParts, true, Qt::AlignHCenter);
        y += textBlock(y, monthSettingsLine(month, style_.locale), h / settingsParts, false,
                       Qt::AlignHCenter);
        y += h / settingsParts;

        const int footerPx = h / footerParts;
        const int footerHeight =
            QFontMetrics(pixelFont(footerPx, false), p_.device()).lineSpacing() * 2;
        const int footerTop = area_.bottom() - footerHeight;
        table(month, QRect(area_.left(), y, area_.width(), footerTop - footerPx / 2 - y));
        footer(footerTop, footerPx);
    }

private:
    // Draws a wrapped block of text across the page; returns its height.
    int textBlock(int top, const QString& text, int pixels, bool bold, Qt::Alignment align) {
        p_.setFont(pixelFont(pixels, bold));
        const int flags = static_cast<int>(align) | Qt::TextWordWrap;
        const QRect bound =
            p_.boundingRect(QRect(area_.left(), top, area_.width(), area_.height()), flags, text);
        p_.drawText(QRect(area_.left(), top, area_.width(), bound.height()), flags, text);
        return bound.height();
    }

    // The x of a column that starts `offset` from the page's leading edge.
    int columnX(int offset, int width) const {
        return rtl_ ? area_.left() + area_.width() - offset - width : area_.left() + offset;
    }

    void table(const MonthTable& month, const QRect& box) {
        const QStringList columns = monthSheetColumns(month);
        std::vector<QStringList> rows;
        for (const MonthDay& day : month.days) {
            rows.push_back(monthSheetCells(day, style_.locale));
        }
        const int rowHeight = box.height() / static_cast<int>(rows.size() + 1);
        const int bar = std::max(2, rowHeight / 7);

        // The largest text that fits both the row and, every column at its
        // widest cell, the page's width.
        int pixels = static_cast<int>(rowHeight * cellFill);
        std::vector<int> widths;
        for (int attempt = 0; attempt < 4; ++attempt) {
            widths = naturalWidths(columns, rows, pixels, bar);
            int total = 0;
            for (const int w : widths) {
                total += w;
            }
            if (total <= box.width()) {
                // The room left is shared out, so that the table fills the page.
                const int extra = (box.width() - total) / static_cast<int>(widths.size());
                for (int& w : widths) {
                    w += extra;
                }
                break;
            }
            pixels = pixels * box.width() / total;
        }

        const int thin = std::max(1, area_.height() / 2000);
        // The header.
        int y = box.top();
        rowCells(columns, widths, y, rowHeight, pixels, true, 0);
        p_.setPen(QPen(Qt::black, thin * 3));
        p_.drawLine(box.left(), y + rowHeight, box.left() + box.width(), y + rowHeight);
        y += rowHeight;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const MonthDay& day = month.days[r];
            const QRect rowRect(box.left(), y, box.width(), rowHeight);
            if (day.friday()) {
                p_.fillRect(rowRect, fridayShade);
            }
            if (day.ramadan()) {
                p_.fillRect(
                    QRect(rtl_ ? rowRect.right() - bar + 1 : rowRect.left(), y, bar, rowHeight),
                    Qt::black);
            }
            rowCells(rows[r], widths, y, rowHeight, pixels, day.friday(), bar);
            p_.setPen(QPen(ruleGrey, thin));
            p_.drawLine(box.left(), y + rowHeight, box.left() + box.width(), y + rowHeight);
            y += rowHeight;
        }
        // The columns' rules and the frame.
        p_.setPen(QPen(ruleGrey, thin));
        int offset = 0;
        for (std::size_t c = 0; c + 1 < widths.size(); ++c) {
            offset += widths[c];
            const int x = columnX(offset, 0);
            p_.drawLine(x, box.top(), x, y);
        }
        p_.setPen(QPen(Qt::black, thin * 2));
        p_.drawRect(QRect(box.left(), box.top(), box.width(), y - box.top()));
    }

    std::vector<int> naturalWidths(const QStringList& columns, const std::vector<QStringList>& rows,
                                   int pixels, int bar) const {
        const QFontMetrics bold(pixelFont(pixels, true), p_.device());
        std::vector<int> widths(static_cast<std::size_t>(columns.size()), 0);
        for (qsizetype c = 0; c < columns.size(); ++c) {
            int widest = bold.horizontalAdvance(columns[c]);
            for (const QStringList& row : rows) {
                widest = std::max(widest, bold.horizontalAdvance(row.value(c)));
            }
            // Room either side, and for the Ramadan bar before the date.
            widths[static_cast<std::size_t>(c)] = widest + pixels + (c == 0 ? bar : 0);
        }
        return widths;
    }

    void rowCells(const QStringList& cells, const std::vector<int>& widths, int y, int height,
                  int pixels, bool bold, int bar) {
        p_.setPen(Qt::black);
        p_.setFont(pixelFont(pixels, bold));
        int offset = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const int width = widths[c];
            QRect cell(columnX(offset, width), y, width, height);
            const int pad = pixels / 2;
            if (c == 0) {
                // The date stands at the leading edge, after the Ramadan bar.
                cell.adjust(rtl_ ? 0 : bar + pad, 0, rtl_ ? -(bar + pad) : 0, 0);
                const QString text = cells.value(static_cast<qsizetype>(c));
                p_.drawText(cell, text, textOption(text, leading_ | Qt::AlignVCenter));
            } else {
                const QString text = cells.value(static_cast<qsizetype>(c));
                p_.drawText(cell, text, textOption(text, Qt::AlignCenter));
            }
            offset += width;
        }
    }

    void footer(int top, int pixels) {
        p_.setPen(Qt::black);
        p_.setFont(pixelFont(pixels, false));
        const int line = QFontMetrics(p_.font(), p_.device()).lineSpacing();
        const QRect first(area_.left(), top, area_.width(), line);
        const QRect second(area_.left(), top + line, area_.width(), line);
        p_.drawText(first, texts::monthLegend,
                    textOption(texts::monthLegend, leading_ | Qt::AlignVCenter));
        p_.drawText(second, texts::cityDataAttribution,
                    textOption(texts::cityDataAttribution, leading_ | Qt::AlignVCenter));
        // The date in an isolate of its own direction: an Arabic locale's
        // date carries right-to-left marks that, loose in an English
        // sentence, would move its parts ("182026/12/").
        const QString madeOn = textForm().digits(texts::monthMadeOn.arg(
            QChar(0x2068) + style_.locale.toString(style_.madeOn, QLocale::ShortFormat) +
            QChar(0x2069)));
        p_.drawText(second, madeOn, textOption(madeOn, trailing_ | Qt::AlignVCenter));
    }

    QPainter& p_;
    QRect area_;
    const MonthSheetStyle& style_;
    bool rtl_;
    Qt::Alignment leading_;
    Qt::Alignment trailing_;
};

} // namespace

QString weekdayText(QDate date, const QLocale& locale) {
    return locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
}

QStringList monthSheetColumns(const MonthTable& month) {
    QStringList columns = month.columns;
    columns.insert(1, texts::weekdayColumn);
    return columns;
}

QStringList monthSheetCells(const MonthDay& day, const QLocale& locale) {
    QStringList cells = day.cells;
    cells.insert(1, weekdayText(day.day.date, locale));
    return cells;
}

void drawMonthPages(QPainter& painter, QPagedPaintDevice& device,
                    const std::vector<MonthTable>& months, const MonthSheetStyle& style) {
    const QRect area(0, 0, device.width(), device.height());
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (i > 0) {
            device.newPage();
        }
        PageDrawer(painter, area, style).draw(months[i]);
    }
}

QString writeMonthPdf(const QString& path, const std::vector<MonthTable>& months,
                      const MonthSheetStyle& style, const QPageSize& pageSize) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return texts::monthPdfNotWritten.arg(path) + QStringLiteral(": ") + file.errorString();
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        writer.setCreator(texts::monthCreator);
        if (!months.empty()) {
            writer.setTitle(texts::monthDocumentTitle.arg(
                monthPlaceText(months.front(), style.locale),
                gregorianMonthText(months.front().first, style.locale)));
        }
        QPainter painter;
        if (!painter.begin(&writer)) {
            return texts::monthPdfNotWritten.arg(path);
        }
        drawMonthPages(painter, writer, months, style);
        painter.end();
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        return texts::monthPdfNotWritten.arg(path) + QStringLiteral(": ") + file.errorString();
    }
    return {};
}

} // namespace orvanta
