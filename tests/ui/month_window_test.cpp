// The month view: opened from the main window and the tray, its rows as the
// command line's month for the same settings, following the settings window,
// stepping through months, copying and saving.

#include "support/program_windows.h"
#include "ui/month_window.h"
#include "ui/settings/adjustments_page.h"
#include "ui/tray/prayer_tray.h"
#include "windows_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

namespace orvanta::testing {
namespace {

// Adds to the shared windows a way to open the month view on a fixed date, and two readers that
// bring the table and the command line's output to the same form, a list of tab-separated rows.
// Tests compare the two lists directly, so the command line serves as the reference for the times.
class MonthWindowTest : public WindowsTest {
protected:
    void SetUp() override {
        // The base must run first, because it prepares the windows that the next line uses.
        WindowsTest::SetUp();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
    }

    // The month window, opened by "Month..." with `today` as the clock's date.
    static MonthWindow* openMonth(QDate today) {
        MonthWindow* month = monthWindow();
        EXPECT_NE(month, nullptr);
        // Replaces the clock before the window is opened, so the result does not depend on the day
        // the tests run.
        month->setToday([today] { return today; });
        QTest::mouseClick(mainWindow()->bMonth, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(month));
        // Moves the view to the month of the given date, whatever month it opened on.
        QTest::mouseClick(month->bToday, Qt::LeftButton);
        return month;
    }

    // The table's rows as the memo writes them: its cells, less the weekday.
    static QStringList rowsShown(const MonthWindow& month) {
        QStringList rows;
        const QTableWidget* t = month.tMonth;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c) {
                // Column 1 is the weekday, which the command line's rows do not have.
                if (c != 1) {
                    cells << t->item(r, c)->text();
                }
            }
            rows << cells.join('\t');
        }
        return rows;
    }

    // The rows `orvanta month` prints for the month and `arguments`.
    static QStringList commandLineRows(QDate month, QStringList arguments) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        arguments = QStringList{"orvanta", "month", month.toString("yyyy-MM")} + arguments;
        runCommandLine(arguments, outStream, errStream,
                       {QDate(2000, 1, 1), QLocale(), QString(), QStringLiteral("0")});
        outStream.flush();
        const QStringList lines = out.split('\n');
        // The pattern has to match a whole line. If the command fails and prints nothing, the
        // result is an empty list, which cannot equal a filled table, so the comparison in the
        // test fails.
        const qsizetype header = lines.indexOf(QRegularExpression("Date \t\t.*"));
        // Skips the header and the line after it, then takes one row per day, 28 for February
        // 2027, which leaves out what follows the table.
        return lines.mid(header + 2, month.daysInMonth());
    }
};

TEST_F(MonthWindowTest, OpensOnTodaysMonthWithTheCommandLinesRows) {
    EXPECT_EQ(mainWindow()->bMonth->text(), "Month...");
    EXPECT_EQ(mainWindow()->bMonth->accessibleName(), "Month");
    MonthWindow* month = openMonth(QDate(2027, 2, 10));
    // The month is held as its first day, not as the date it was opened with.
    EXPECT_EQ(month->month(), QDate(2027, 2, 1));
    EXPECT_EQ(month->lTitle->text(),
              "Al-Fahaheel, Kuwait \u2014 February 2027 (Shaban \u2013 Ramadan 1448)");
    EXPECT_EQ(month->windowTitle(), "Prayer Times: February 2027 (Shaban \u2013 Ramadan 1448)");
    EXPECT_EQ(month->tMonth->rowCount(), 28);
    EXPECT_EQ(month->tMonth->horizontalHeaderItem(1)->text(), "Day");
    // No extra arguments: the starting settings of the windows and the command line's defaults
    // must give the same times.
    EXPECT_EQ(rowsShown(*month), commandLineRows(QDate(2027, 2, 1), {}));

    // Marked in words as well as by their look: today, Ramadan (from the 8th
    // by Umm al-Qura), Fridays in bold.
    const QHeaderView* marks = month->tMonth->verticalHeader();
    // Row r is day r + 1: row 9 is the 10th, both today and in Ramadan, row 6 is the 7th, the last
    // day before it, and row 7 is the 8th, its first.
    EXPECT_EQ(month->tMonth->verticalHeaderItem(9)->text(), "Today, Ramadan");
    EXPECT_EQ(month->tMonth->verticalHeaderItem(6)->text(), "");
    EXPECT_EQ(month->tMonth->verticalHeaderItem(7)->text(), "Ramadan");
    EXPECT_TRUE(marks->isVisible());
    for (int r = 0; r < 28; ++r) {
        // 1 February 2027 is a Monday, so the Fridays are rows 4, 11, 18 and 25. Row 9, a
        // Wednesday, is bold only for being today.
        const bool friday = QDate(2027, 2, r + 1).dayOfWeek() == Qt::Friday;
        EXPECT_EQ(month->tMonth->item(r, 3)->font().bold(), friday || r == 9) << r;
    }
    EXPECT_EQ(month->tMonth->currentRow(), 9);
    // A cell read alone says its column.
    EXPECT_EQ(month->tMonth->item(0, 4)->data(Qt::AccessibleTextRole).toString(),
              "Fajr: " + month->tMonth->item(0, 4)->text());
    for (QPushButton* b :
         {month->bPrevious, month->bToday, month->bNext, month->bPrint, month->bSavePdf}) {
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
    EXPECT_EQ(month->bSavePdf->accessibleName(), "Save as PDF");
}

TEST_F(MonthWindowTest, StepsThroughMonthsAndBackToToday) {
    MonthWindow* month = openMonth(QDate(2026, 12, 18));
    // From December the step has to carry over into the next year.
    QTest::mouseClick(month->bNext, Qt::LeftButton);
    EXPECT_EQ(month->month(), QDate(2027, 1, 1));
    EXPECT_EQ(month->tMonth->rowCount(), 31);
    // No row is today's in another month.
    for (int r = 0; r < month->tMonth->rowCount(); ++r) {
        EXPECT_FALSE(month->tMonth->verticalHeaderItem(r)->text().contains("Today"));
    }
    QTest::mouseClick(month->bPrevious, Qt::LeftButton);
    // The first press goes back to December, the second on to November.
    QTest::mouseClick(month->bPrevious, Qt::LeftButton);
    EXPECT_EQ(month->month(), QDate(2026, 11, 1));
    EXPECT_EQ(rowsShown(*month), commandLineRows(QDate(2026, 11, 1), {}));
    QTest::mouseClick(month->bToday, Qt::LeftButton);
    EXPECT_EQ(month->month(), QDate(2026, 12, 1));
    // Row 17 is 18 December, outside Ramadan, so the mark is the one word.
    EXPECT_EQ(month->tMonth->verticalHeaderItem(17)->text(), "Today");

    // From the keyboard, with the focus in the table.
    month->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(month));
    month->tMonth->setFocus();
    // A button's shortcut presses it visibly, a moment later.
    QTest::keyClick(month->tMonth, Qt::Key_PageDown, Qt::ControlModifier);
    // Waits for each step to take effect before the next key is sent, so two presses cannot run
    // into each other.
    EXPECT_TRUE(waitFor([month] { return month->month() == QDate(2027, 1, 1); }));
    QTest::keyClick(month->tMonth, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([month] { return month->month() == QDate(2026, 12, 1); }));
    QTest::keyClick(month->tMonth, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([month] { return month->month() == QDate(2026, 11, 1); }));
}

// With Hijri, Imsak and the congregation's columns the table is wider than
// the window: every header and cell keeps its whole text, and the table
// scrolls sideways instead.
TEST_F(MonthWindowTest, EveryColumnHoldsItsTextWithEveryOptionOn) {
    settingsWindow()->setShowHijriDate(true);
    settingsWindow()->adjustmentsPage().cbShowImsak->setChecked(true);
    // Takes the current values and changes one field, so the other congregation settings stay as
    // they were.
    CongregationSettings congregation = settingsWindow()->congregation();
    congregation.show = true;
    settingsWindow()->setCongregation(congregation);
    MonthWindow* month = openMonth(QDate(2027, 2, 10));
    const QTableWidget* t = month->tMonth;
    ASSERT_EQ(t->columnCount(), 19);
    // QTableView makes sizeHintForColumn() protected, while it is public in QAbstractItemView, so
    // the call has to go through the base class.
    const QAbstractItemView* view = t;
    for (int c = 0; c < t->columnCount(); ++c) {
        SCOPED_TRACE(t->horizontalHeaderItem(c)->text().toStdString());
        // The hint is the width the widest content needs; a narrower column would cut text off.
        // The next check does the same for the header, which can be wider than its cells.
        EXPECT_GE(t->columnWidth(c), view->sizeHintForColumn(c));
        EXPECT_GE(t->columnWidth(c), t->horizontalHeader()->sectionSizeHint(c));
    }
    // Shows that the full widths were kept by scrolling and not by the window growing to fit them.
    EXPECT_TRUE(t->horizontalScrollBar()->isVisible());
}

TEST_F(MonthWindowTest, FollowsTheSettingsWindowAndSaysWhyItCannot) {
    // March is a useful month here: Oslo goes over to summer time on its last Sunday, the 28th in
    // 2027, so one table holds both offsets, 1 and 2.
    MonthWindow* month = openMonth(QDate(2027, 3, 5));
    SettingsWindow* settings = settingsWindow();
    // The month window is already open, so each change from here on must reach it without a press
    // on any of its buttons.
    settings->cbSummerTime->setChecked(true);
    retype(settings->ceZone->lineEdit(), "Europe/Oslo");
    retype(settings->eLatitude, "59.91");
    retype(settings->eLongitude, "10.75");
    EXPECT_EQ(rowsShown(*month),
              commandLineRows(QDate(2027, 3, 1),
                              {"--lat", "59.91", "--lon", "10.75", "--zone", "Europe/Oslo"}));
    EXPECT_TRUE(month->lSettingsLine->text().endsWith("Time zone: 1, 2 (Europe/Oslo)"))
        << month->lSettingsLine->text().toStdString();

    // A latitude ends at 90, so nothing can be computed for 95.
    retype(settings->eLatitude, "95");
    EXPECT_TRUE(month->lProblem->isVisible());
    EXPECT_TRUE(
        month->lProblem->text().startsWith("The month cannot be computed with these settings:\n"))
        << month->lProblem->text().toStdString();
    // The fixed first line is 50 characters with its line break, so more than 60 means that a
    // reason follows it.
    EXPECT_GT(month->lProblem->text().size(), 60);
    EXPECT_FALSE(month->tMonth->isVisible());
    // With no table there is nothing to save.
    EXPECT_FALSE(month->bSavePdf->isEnabled());
    // One valid value is enough to recover: the message goes, and the table returns with the 31
    // rows of March.
    retype(settings->eLatitude, "59.91");
    EXPECT_FALSE(month->lProblem->isVisible());
    EXPECT_TRUE(month->tMonth->isVisible());
    EXPECT_EQ(month->tMonth->rowCount(), 31);
}

TEST_F(MonthWindowTest, CopiesTheSelectionTabSeparated) {
    MonthWindow* month = openMonth(QDate(2027, 2, 10));
    QTableWidget* t = month->tMonth;
    t->setFocus();
    // Today's date cell starts selected, as the current one.
    t->clearSelection();
    // Rows 0 to 1 and columns 0 to 2, six cells in all. The range is added to what is selected,
    // which is why the selection is cleared first.
    t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    // Tabs stand between cells, with none at the end of a row, and every row ends in a line break,
    // the last one too.
    const QString expected = t->item(0, 0)->text() + '\t' + t->item(0, 1)->text() + '\t' +
                             t->item(0, 2)->text() + '\n' + t->item(1, 0)->text() + '\t' +
                             t->item(1, 1)->text() + '\t' + t->item(1, 2)->text() + '\n';
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    // The short date depends on the locale, so two spellings are accepted; the weekday is the same
    // in both.
    EXPECT_TRUE(expected.startsWith("1 Feb 2027\tMon\t") ||
                expected.startsWith("01/02/2027\tMon\t"))
        << expected.toStdString();
}

TEST_F(MonthWindowTest, SavesAPdfAndOpensFromTheTray) {
    MonthWindow* month = openMonth(QDate(2027, 2, 10));
    // The folder and the files in it are deleted when this object goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("month.pdf");
    ASSERT_TRUE(month->savePdf(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these characters, so an empty or foreign file fails here.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));

    // Print draws the same page on the printer's page.
    QPrinter printer(QPrinter::HighResolution);
    // Sends the output to a file, so the test needs no real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    ASSERT_TRUE(month->printOn(printer));
    QFile printed(dir.filePath("printed.pdf"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // Reads the file once into memory, because a second readAll() would start at the end and
    // return nothing to the next check.
    const QByteArray printedBytes = printed.readAll();
    EXPECT_TRUE(printedBytes.startsWith("%PDF-"));
    // The page tree of a PDF gives its number of pages under this key.
    EXPECT_TRUE(printedBytes.contains("/Count 1")) << "one page";

    // Closes the window first, so that its being exposed at the end can only come from the tray
    // entry. The pointer is used again after the close, so closing must hide the window and not
    // delete it.
    month->close();
    QAction* item = nullptr;
    for (QAction* action : tray().menu()->actions()) {
        if (action->text() == "Month...") {
            item = action;
        }
    }
    // Stops here if the menu has no such entry, as the pointer is used next.
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(month));
}

} // namespace
} // namespace orvanta::testing
