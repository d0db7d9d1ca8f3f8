/*
 * Lays the memo's lines out as monospaced pages and paints them. printReport() drives the rest:
 * printedLines() replaces tabs with padding, findTimetableHeader() locates the table, paginate()
 * shares the lines out among pages, and a loop draws each page. The steps are tied together by
 * line index: the aligned list keeps one entry for each memo line, so an index from paginate() or
 * findTimetableHeader() is good for both lists. The header is searched for in the unaligned lines,
 * because its shape is recognised by tabs.
 */
#include "ui/report_print.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "ui/ui_texts.h"

namespace orvanta {
namespace {

constexpr double largestPointSize = 10.0;
constexpr double smallestPointSize = 5.0;

// Ten hyphens or more make a rule; a shorter run, such as a dash standing for a missing value,
// counts as text.
bool isRule(const QString& line) {
    return line.size() >= 10 &&
           std::all_of(line.begin(), line.end(), [](QChar c) { return c == QLatin1Char('-'); });
}

}  // namespace

int findTimetableHeader(const QStringList& lines, int rows) {
    if (rows < 0) {
        return -1;
    }
    // The lines above the header vary (an adjustments line, say), so the
    // header is found by its shape: a tabbed line between rules, then the
    // rows, then the closing rule.
    for (qsizetype h = 1; h + 2 + rows < lines.size(); ++h) {
        if (!lines[h].contains(QLatin1Char('\t')) || !isRule(lines[h - 1]) ||
            !isRule(lines[h + 1]) || !isRule(lines[h + 2 + rows])) {
            continue;
        }
        const auto first = lines.begin() + h + 2;
        if (std::all_of(first, first + rows,
                        [](const QString& row) { return row.contains(QLatin1Char('\t')); })) {
            return static_cast<int>(h);
        }
    }
    return -1;
}

std::vector<std::vector<int>> paginate(int lineCount, int timetableHeader, int titleUnits,
                                       int capacity) {
    const bool timetable = timetableHeader > 0 && lineCount >= timetableHeader + 2;
    const auto units = [titleUnits](int line) { return line == 0 ? titleUnits : 1; };
    // Title, rule, column header, rule.
    const std::vector<int> repeatedHead =
        timetable ? std::vector<int>{0, 1, timetableHeader, timetableHeader + 1}
                  : std::vector<int>{};
    const int timetableHeadLines = timetable ? timetableHeader + 2 : 0;

    std::vector<std::vector<int>> pages;
    std::vector<int> page;
    int used = 0;
    int next = 0;
    for (; next < timetableHeadLines; ++next) {
        page.push_back(next);
        used += units(next);
    }
    int repeatedUnits = 0;
    for (int line : repeatedHead) {
        repeatedUnits += units(line);
    }
    // However small the page, each one takes at least one line past its head.
    std::size_t head = page.size();
    for (; next < lineCount; ++next) {
        if (page.size() > head && used + units(next) > capacity) {
            pages.push_back(std::move(page));
            // A moved-from vector has no specified content, so it is emptied before it is used
            // again.
            page.clear();
            used = 0;
            if (timetable) {
                page = repeatedHead;
                used = repeatedUnits;
            }
            // Recording the head's length lets the test above tell a page with only its head from
            // one with content; without it, a small capacity would yield pages that hold nothing
            // but heads.
            head = page.size();
        }
        page.push_back(next);
        used += units(next);
    }
    if (!page.empty()) {
        pages.push_back(std::move(page));
    }
    return pages;
}

namespace {

// Cells in columns as wide as their widest cell, two spaces apart.
QStringList alignedColumns(const QList<QStringList>& table) {
    std::vector<qsizetype> widths;
    for (const QStringList& cells : table) {
        // Takes the larger size so that a short row cannot drop columns found earlier; new columns
        // start at width 0.
        widths.resize(std::max(widths.size(), static_cast<std::size_t>(cells.size())));
        for (qsizetype c = 0; c < cells.size(); ++c) {
            auto& width = widths[static_cast<std::size_t>(c)];
            width = std::max(width, cells[c].size());
        }
    }
    QStringList lines;
    lines.reserve(table.size());
    for (const QStringList& cells : table) {
        QString line;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            // Widths are counted in characters, so columns line up only in a monospaced font. The
            // last cell gets no padding, which would widen the line and shrink the print. With a
            // widest cell of 7, the next column starts at character 9.
            line += c + 1 < cells.size()
                        ? cells[c].leftJustified(widths[static_cast<std::size_t>(c)] + 2)
                        : cells[c];
        }
        lines << line;
    }
    return lines;
}

}  // namespace

QStringList alignedTable(const QString& header, const QStringList& rows) {
    QList<QStringList> table;
    table.reserve(rows.size() + 1);
    QStringList headerCells;
    for (const QString& cell : header.split(QLatin1Char('\t'))) {
        if (!cell.trimmed().isEmpty()) {
            headerCells << cell.trimmed();
        }
    }
    table << headerCells;
    for (const QString& row : rows) {
        table << row.split(QLatin1Char('\t'));
    }
    return alignedColumns(table);
}

QStringList alignedRuns(const QStringList& lines) {
    QStringList aligned = lines;
    for (qsizetype start = 0; start < lines.size();) {
        qsizetype end = start;
        while (end < lines.size() && lines[end].contains(QLatin1Char('\t'))) {
            ++end;
        }
        if (end == start) {
            ++start;
            continue;
        }
        QList<QStringList> table;
        for (qsizetype i = start; i < end; ++i) {
            table << lines[i].split(QLatin1Char('\t'));
        }
        // One line comes back for each line of the run, so every line keeps its index.
        const QStringList run = alignedColumns(table);
        for (qsizetype i = start; i < end; ++i) {
            aligned[i] = run[i - start];
        }
        start = end;
    }
    return aligned;
}

QStringList printedLines(const QStringList& memoLines, int timetableRows) {
    // The memo ends with an empty line; a page of its own for it would be waste.
    QStringList lines = memoLines;
    while (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    // The rule below the header splits it from the rows, so this pass aligns them as two separate
    // tables. The code below then overwrites both with lines from one joint table, giving header
    // and rows the same columns.
    QStringList expanded = alignedRuns(lines);
    const int header = findTimetableHeader(lines, timetableRows);
    if (header > 0) {
        const QStringList table = alignedTable(lines[header], lines.mid(header + 2, timetableRows));
        expanded[header] = table.front();
        for (int r = 0; r < timetableRows; ++r) {
            expanded[header + 2 + r] = table[r + 1];
        }
    }
    return expanded;
}

int printReport(QPrinter& printer, const QStringList& memoLines, int timetableRows) {
    QStringList lines = memoLines;
    while (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    const QStringList expanded = printedLines(lines, timetableRows);
    const int header = findTimetableHeader(lines, timetableRows);

    QPainter painter;
    if (!painter.begin(&printer)) {
        return 0;
    }
    const QRectF area(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());

    // The widest line sets the size; the title wraps and the rules are drawn
    // to the width, so neither counts.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(largestPointSize);
    // Starting at 1 keeps the division below defined when there is no line to measure.
    double widest = 1;
    {
        const QFontMetricsF metrics(font, &printer);
        for (qsizetype i = 1; i < expanded.size(); ++i) {
            if (!isRule(expanded[i])) {
                widest = std::max(widest, metrics.horizontalAdvance(expanded[i]));
            }
        }
    }
    // Text width grows roughly in step with point size. If the widest line at 10 points is 1.25
    // times the page width, the size becomes 8; at three times the width, the result of 3.3 is
    // raised to 5.
    font.setPointSizeF(std::clamp(largestPointSize * area.width() / widest, smallestPointSize,
                                  largestPointSize));
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const double lineHeight = metrics.lineSpacing();

    const QString title = lines.value(0);
    const double titleHeight =
        metrics.boundingRect(QRectF(0, 0, area.width(), area.height()), Qt::TextWordWrap, title)
            .height();
    // Rounded up to whole lines, so that a title 2.1 lines high reserves 3 units, the same height
    // the drawing loop moves down by.
    const int titleUnits = std::max(1, static_cast<int>(std::ceil(titleHeight / lineHeight)));
    // A line and a half at the foot of the page for its number.
    const int capacity = static_cast<int>((area.height() - 1.5 * lineHeight) / lineHeight);
    const std::vector<std::vector<int>> pages =
        paginate(static_cast<int>(lines.size()), header, titleUnits, capacity);

    QPen rulePen = painter.pen();
    rulePen.setWidthF(std::max(1.0, lineHeight / 16));
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // begin() has already opened the first page, so newPage() is called only from the second
        // one on.
        if (p > 0 && !printer.newPage()) {
            painter.end();
            return 0;
        }
        double y = 0;
        for (int index : pages[p]) {
            const QString& text = expanded[index];
            if (index == 0) {
                painter.drawText(QRectF(0, y, area.width(), titleUnits * lineHeight),
                                 Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, title);
                y += titleUnits * lineHeight;
                continue;
            }
            if (isRule(text)) {
                painter.save();
                painter.setPen(rulePen);
                painter.drawLine(QPointF(0, y + lineHeight / 2), QPointF(area.width(), y + lineHeight / 2));
                painter.restore();
            } else {
                // Each line takes its direction from its own first letters,
                // as in the memo, so the Arabic lines read from the right.
                const bool rightToLeft = text.isRightToLeft();
                // AlignAbsolute keeps left and right literal; without it, Qt mirrors them for
                // right-to-left text and the Arabic lines would land on the left.
                QTextOption option(rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute
                                               : Qt::AlignLeft | Qt::AlignAbsolute);
                option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
                option.setWrapMode(QTextOption::NoWrap);
                painter.drawText(QRectF(0, y, area.width(), lineHeight), text, option);
            }
            y += lineHeight;
        }
        // Drawn in the last line's height of the page, which lies within the line and a half that
        // capacity leaves free.
        painter.drawText(QRectF(0, area.height() - lineHeight, area.width(), lineHeight),
                         Qt::AlignRight | Qt::AlignBottom,
                         ui_texts::pageNumber.arg(p + 1).arg(pages.size()));
    }
    painter.end();
    return static_cast<int>(pages.size());
}

}  // namespace orvanta
