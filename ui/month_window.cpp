/*
 * Shows one month's timetable and lets the user step through months, copy cells, print and save a
 * PDF. The shared state is first_, the first day of the month shown, and table_, the timetable
 * calculated for it. The buttons for moving set first_, then refresh() reads the settings anew and
 * either fills the widgets from table_ or empties it and shows the problem instead. Printing and
 * saving draw from table_ without recalculating, and do nothing while it is empty.
 */
#include "ui/month_window.h"

#include "print/month_sheet.h"
#include "report/report_texts.h"
#include "settings/calc_settings.h"
#include "settings/messages.h"
#include "settings/settings_view.h"
#include "ui/retranslate.h"
#include "ui/screen_fit.h"
#include "ui/ui_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <map>

namespace orvanta {
namespace {

// Fridays' shade, as on the printed page; today's a little darker. The rows
// say both in words too (bold Fridays, "Today" in the row's header).
const QColor fridayShade(218, 218, 218);
const QColor todayShade(190, 205, 230);

// The callback holds its own copy of the caption, so it does not depend on the caller's reference
// when it runs. Screen readers get the caption without its dots: "Save..." would be read as
// "Save".
QPushButton* button(const TrText& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    retranslate(b, [b, caption] {
        b->setText(caption);
        b->setAccessibleName(caption.toString().remove(QStringLiteral("...")));
    });
    return b;
}

} // namespace

// today_ is a function, not a stored date: a window left open past midnight marks the new day at
// its next refresh.
MonthWindow::MonthWindow(const SettingsView& settings, Messages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings), messages_(messages),
      today_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("MonthWindow"));

    lTitle = new QLabel(this);
    lTitle->setObjectName(QStringLiteral("lTitle"));
    QFont titleFont = lTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    lTitle->setFont(titleFont);
    lTitle->setAlignment(Qt::AlignCenter);
    // By default QLabel guesses whether its text is markup. As plain text, a "<" in a name or
    // message is shown as it stands.
    lTitle->setTextFormat(Qt::PlainText);

    lSettingsLine = new QLabel(this);
    lSettingsLine->setObjectName(QStringLiteral("lSettingsLine"));
    lSettingsLine->setAlignment(Qt::AlignCenter);
    lSettingsLine->setWordWrap(true);
    lSettingsLine->setTextFormat(Qt::PlainText);

    lProblem = new QLabel(this);
    lProblem->setObjectName(QStringLiteral("lProblem"));
    lProblem->setWordWrap(true);
    lProblem->setTextFormat(Qt::PlainText);
    lProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lProblem->hide();

    tMonth = new QTableWidget(this);
    tMonth->setObjectName(QStringLiteral("tMonth"));
    retranslate(tMonth, [w = tMonth] { w->setAccessibleName(ui_texts::monthTableName); });
    tMonth->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tMonth->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab leaves the table for the buttons, in the order set below, instead of walking through its
    // cells.
    tMonth->setTabKeyNavigation(false);
    tMonth->setWordWrap(false);
    tMonth->installEventFilter(this);

    bPrevious = button(ui_texts::monthPreviousCaption, "bPrevious", this);
    bToday = button(ui_texts::monthTodayCaption, "bToday", this);
    bNext = button(ui_texts::monthNextCaption, "bNext", this);
    // Ctrl+Page Up and Down step through months wherever the focus is, as in
    // tabbed windows and calendars.
    bPrevious->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    bNext->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    bPrint = button(ui_texts::monthPrintCaption, "bPrint", this);
    bPrint->setShortcut(QKeySequence::Print);
    bSavePdf = button(ui_texts::monthSavePdfCaption, "bSavePdf", this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bPrevious);
    buttons->addWidget(bToday);
    buttons->addWidget(bNext);
    buttons->addStretch(1);
    buttons->addWidget(bPrint);
    buttons->addWidget(bSavePdf);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lTitle);
    layout->addWidget(lSettingsLine);
    layout->addWidget(lProblem);
    layout->addWidget(tMonth, 1);
    layout->addLayout(buttons);

    setTabOrder(tMonth, bPrevious);
    setTabOrder(bPrevious, bToday);
    setTabOrder(bToday, bNext);
    setTabOrder(bNext, bPrint);
    setTabOrder(bPrint, bSavePdf);

    connect(bPrevious, &QPushButton::clicked, this, &MonthWindow::bPreviousClick);
    connect(bNext, &QPushButton::clicked, this, &MonthWindow::bNextClick);
    connect(bToday, &QPushButton::clicked, this, &MonthWindow::bTodayClick);
    connect(bPrint, &QPushButton::clicked, this, &MonthWindow::bPrintClick);
    connect(bSavePdf, &QPushButton::clicked, this, &MonthWindow::bSavePdfClick);

    fitResizableWindow(this, {980, 860}, {480, 360});
    // The table holds words as well as times, so new texts need a full refresh. Run while the
    // window is still hidden, this does nothing, and showEvent() does the work later.
    retranslate(this, [this] { settingsChanged(); });
}

void MonthWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The settings may have changed while it was away.
    refresh();
}

// A hidden window skips the calculation, since showEvent() refreshes in any case.
void MonthWindow::settingsChanged() {
    if (isVisible()) {
        refresh();
    }
}

// Counting from the first of the month crosses years without trouble: 1 January 2025 gives 1
// December 2024. Before the first refresh first_ is invalid and stays so here, and showMonth()
// then ignores it.
void MonthWindow::bPreviousClick() {
    showMonth(first_.addMonths(-1));
}
void MonthWindow::bNextClick() {
    showMonth(first_.addMonths(1));
}
void MonthWindow::bTodayClick() {
    showMonth(today_());
}

// Takes any day of the wanted month: 17 March 2025 shows the month from 1 March 2025. An invalid
// date leaves the shown month alone. Unlike settingsChanged(), this recalculates even while the
// window is hidden.
void MonthWindow::showMonth(QDate date) {
    if (!date.isValid()) {
        return;
    }
    first_ = QDate(date.year(), date.month(), 1);
    refresh();
}

void MonthWindow::refresh() {
    if (!first_.isValid()) {
        first_ = QDate(today_().year(), today_().month(), 1);
    }
    const QLocale locale;
    QString problem;
    try {
        // table_ is assigned only when reading the settings and calculating both succeed. After an
        // exception it still holds the former month, which the failure branch has to drop, or
        // printOn() and savePdf() would go on giving that month.
        table_ = monthTable(readCalcSettings(settings_, locale), first_, locale);
    } catch (const FieldConversionError& e) {
        // Handled apart from other errors for the second line, which the exception's fieldLine()
        // supplies.
        problem = QString::fromStdString(e.what()) + QLatin1Char('\n') + e.fieldLine();
    } catch (const std::exception& e) {
        problem = QString::fromStdString(e.what());
    }
    const QString gregorian = gregorianMonthText(first_, locale);
    if (!problem.isEmpty()) {
        // Not an empty table without a word: what stops it, where the table was.
        table_.reset();
        lTitle->setText(gregorian);
        lSettingsLine->clear();
        lProblem->setText(ui_texts::monthUnreadable.arg(problem));
        lProblem->show();
        // clear() removes cells and headers but keeps the table's size, so both counts are set to
        // 0 as well.
        tMonth->clear();
        tMonth->setRowCount(0);
        tMonth->setColumnCount(0);
        tMonth->hide();
        bPrint->setEnabled(false);
        bSavePdf->setEnabled(false);
        setWindowTitle(ui_texts::monthWindowCaption.arg(gregorian));
        return;
    }
    // Undoes what an earlier failure hid and disabled; without it, the table would stay away after
    // the settings were put right.
    lProblem->hide();
    tMonth->show();
    bPrint->setEnabled(true);
    bSavePdf->setEnabled(true);
    const QString hijri = hijriMonthsText(*table_);
    const QString month = hijri.isEmpty() ? gregorian : texts::monthTitle.arg(gregorian, hijri);
    lTitle->setText(monthPlaceText(*table_, locale) + QStringLiteral(" \u2014 ") + month);
    lSettingsLine->setText(monthSettingsLine(*table_, locale));
    setWindowTitle(ui_texts::monthWindowCaption.arg(month));
    fillTable(*table_);
}

// Rebuilds the whole table, as the columns and the number of days can differ from the last call.
// monthSheetCells() must give no more cells than monthSheetColumns() gives names, because one
// index serves both.
void MonthWindow::fillTable(const MonthTable& month) {
    const QLocale locale;
    const QStringList columns = monthSheetColumns(month);
    tMonth->clear();
    tMonth->setColumnCount(static_cast<int>(columns.size()));
    tMonth->setHorizontalHeaderLabels(columns);
    tMonth->setRowCount(static_cast<int>(month.days.size()));
    // Asked once, so that the row marks, the shading and the current cell agree even if midnight
    // passes meanwhile.
    const QDate today = today_();
    QStringList marks;
    for (std::size_t r = 0; r < month.days.size(); ++r) {
        const MonthDay& day = month.days[r];
        const int row = static_cast<int>(r);
        const QStringList cells = monthSheetCells(day, locale);
        const bool isToday = day.day.date == today;
        QStringList mark;
        if (isToday) {
            mark << ui_texts::monthTodayMark;
        }
        if (day.ramadan()) {
            mark << ui_texts::monthRamadanMark;
        }
        // Plain days add an empty mark too: labels go to rows by position, and without one the
        // header would show the row's number.
        marks << mark.join(ui_texts::monthMarkSeparator);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 0 ? Qt::AlignVCenter | Qt::AlignLeading : Qt::AlignCenter);
            // The column's name with the cell, so that a cell read alone
            // still says what it is.
            item->setData(Qt::AccessibleTextRole,
                          columns[c] + QStringLiteral(": ") +
                              (cells[c].isEmpty() ? ui_texts::monthNoTime : cells[c]));
            // Today's shade wins when today is a Friday; the bold type is the same for both.
            if (day.friday() || isToday) {
                QFont font = tMonth->font();
                font.setBold(true);
                item->setFont(font);
                item->setBackground(isToday ? todayShade : fridayShade);
            }
            tMonth->setItem(row, static_cast<int>(c), item);
        }
    }
    tMonth->setVerticalHeaderLabels(marks);
    // The dates (and Hijri dates) as wide as they need, the times sharing the
    // rest of the width, but never narrower than their widest text: with
    // Imsak, Hijri and the congregation's columns the table is wider than
    // the window, and scrolls rather than cutting "Maghrib" or a time short.
    const qsizetype firstTime = columns.indexOf(timetableColumnNames().constFirst());
    QHeaderView* header = tMonth->horizontalHeader();
    int widestTime = 0;
    for (int c = 0; c < tMonth->columnCount(); ++c) {
        // Columns before the first timetable name hold dates. Were that name not found, firstTime
        // would be -1 and every column would count as a time.
        header->setSectionResizeMode(c, c < firstTime ? QHeaderView::ResizeToContents
                                                      : QHeaderView::Stretch);
        if (c >= firstTime) {
            // QTableView hides its override; the view's own is public.
            const QAbstractItemView* view = tMonth;
            widestTime =
                std::max({widestTime, view->sizeHintForColumn(c), header->sectionSizeHint(c)});
        }
    }
    // One minimum serves the whole header, so it is set after all the time columns are measured.
    // If they need 48, 62 and 55 pixels, no column goes below 62, date columns included.
    header->setMinimumSectionSize(widestTime);
    tMonth->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const auto todayRow = std::find_if(month.days.begin(), month.days.end(),
                                       [&](const MonthDay& d) { return d.day.date == today; });
    if (todayRow != month.days.end()) {
        // The distance from the start is the row: in a table beginning on 1 March, 17 March is row
        // 16.
        tMonth->setCurrentCell(static_cast<int>(todayRow - month.days.begin()), 0);
    } else {
        tMonth->setCurrentCell(0, 0);
    }
}

// Turns the selected cells into tab-separated lines. The nested maps put them in row and column
// order, whatever order selectedItems() returns them in. Rows without a selected cell are left
// out.
QString MonthWindow::selectionText() const {
    std::map<int, std::map<int, QString>> cells;
    for (const QTableWidgetItem* item : tMonth->selectedItems()) {
        cells[item->row()][item->column()] = item->text();
    }
    // The range starts out reversed, so the first row sets both ends. Each row in the map has at
    // least one cell, which begin() and rbegin() rely on.
    int first = tMonth->columnCount();
    int last = -1;
    for (const auto& [row, columns] : cells) {
        first = std::min(first, columns.begin()->first);
        last = std::max(last, columns.rbegin()->first);
    }
    QStringList lines;
    for (const auto& [row, columns] : cells) {
        QStringList line;
        // Each line spans the same columns, with empty fields for gaps, so that pasted columns
        // line up. With columns 1 and 3 selected in one row and 2 in another, the range is 1 to 3,
        // and the second line is a tab, the text and a tab.
        for (int c = first; c <= last; ++c) {
            const auto it = columns.find(c);
            line << (it == columns.end() ? QString() : it->second);
        }
        lines << line.join(QLatin1Char('\t'));
    }
    // The last line ends in a newline too. No selection gives an empty string, by which
    // eventFilter() knows to leave the clipboard alone.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Takes the copy key before the table sees it, because the view's own handling copies just the
// current cell.
bool MonthWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tMonth && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const QString text = selectionText();
        if (!text.isEmpty()) {
            QApplication::clipboard()->setText(text);
        }
        // Consumed even with nothing selected, or the view would still copy its current cell.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Reports failure only through its result and leaves the message to the caller, whereas savePdf()
// shows its own.
bool MonthWindow::printOn(QPagedPaintDevice& device) {
    if (!table_) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const MonthSheetStyle style{QLocale(), today_(), QGuiApplication::layoutDirection()};
    drawMonthPages(painter, device, {*table_}, style);
    // Finishing the job can fail as well, so the result of end() counts.
    return painter.end();
}

bool MonthWindow::savePdf(const QString& path) {
    if (!table_) {
        return false;
    }
    const MonthSheetStyle style{QLocale(), today_(), QGuiApplication::layoutDirection()};
    // An empty text means the file was written; otherwise it is the message to show.
    const QString error = writeMonthPdf(path, {*table_}, style);
    if (!error.isEmpty()) {
        messages_.show(error);
        return false;
    }
    return true;
}

void MonthWindow::bPrintClick() {
    if (!table_) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(ui_texts::printDocumentName);
    QPrintDialog dialog(&printer, this);
    // Cancelling the dialog is no error and ends without a message.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!printOn(printer)) {
        // Names the output file when printing goes to one, and the printer otherwise.
        const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        messages_.show(ui_texts::printError.arg(where, ui_texts::printerNotReady));
    }
}

void MonthWindow::bSavePdfClick() {
    if (!table_) {
        return;
    }
    // Suggests a name holding the year and month, "2025-03" for March 2025. A cancelled dialog
    // returns an empty path, and nothing is written.
    const QString path = QFileDialog::getSaveFileName(
        this, ui_texts::monthPdfDialogCaption,
        ui_texts::monthPdfFileName.arg(first_.toString(QStringLiteral("yyyy-MM"))),
        ui_texts::monthPdfFilter);
    if (!path.isEmpty()) {
        savePdf(path);
    }
}

} // namespace orvanta

#include "moc_month_window.cpp"
