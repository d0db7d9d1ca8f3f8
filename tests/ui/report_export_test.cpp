/*
 * Tests the saving and printing of the report in the main window's memo, from the menu and
 * shortcuts down to the page layout. The window tests share one path: calculateDays() fills the
 * memo, the exporter writes a file or PDF into a temporary folder, and contents() reads it back.
 * Saved files are compared byte for byte with what the command line prints for the same request,
 * so the two outputs cannot drift apart. withDialog() answers the modal dialogs that the shortcuts
 * open. The last tests call the form choice, the paging and the column alignment directly, with no
 * window.
 */
#include "cli/command_line.h"
#include "support/program_windows.h"
#include "ui/report_export.h"
#include "ui/report_print.h"
#include "ui/settings/adjustments_page.h"
#include "ui/settings/hijri_page.h"
#include "ui/ui_texts.h"
#include "windows_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <numeric>

namespace orvanta::testing {
namespace {

class ReportExportTest : public WindowsTest {
protected:
    // The about box is dismissed before anything else, and the date is pinned so that the reports
    // don't depend on the day the tests run. Tests that need another date set it again before they
    // calculate.
    void SetUp() override {
        WindowsTest::SetUp();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
        mainWindow()->deDate->setDate(QDate(2022, 7, 31));
    }

    // Zero empties the day count field, which gives a single day's report; a positive number gives
    // a timetable of that many days.
    static void calculateDays(int days) {
        mainWindow()->eDayCount->setText(days > 0 ? QString::number(days) : QString());
        calculate();
    }

    // Uses EXPECT because an ASSERT can't stand in a function that returns a value. A file that
    // fails to open fails the test and gives an empty array, so later comparisons still run.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Runs `answer` on the modal dialog of type T that `open` brings up, once
    // it has been up for a tick: a file dialog is still settling into its
    // folder when it first shows.
    template <typename T>
    static void withDialog(const std::function<void()>& open, const std::function<void(T*)>& answer) {
        // open() doesn't return until the dialog is closed, so the answer has to come from a timer
        // that fires inside the dialog's own event loop. The timer is a local, so polling ends
        // with this function and the captured references stay valid.
        bool answered = false;
        T* seen = nullptr;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog || answered || !dialog->isVisible()) {
                return;
            }
            // The first tick that finds the dialog visible only remembers it; the next one, 20 ms
            // later, answers.
            if (dialog != seen) {
                seen = dialog;
                return;
            }
            // Set before the answer runs: accepting may process events, and another tick must not
            // answer a second time.
            answered = true;
            answer(dialog);
        });
        poll.start(20);
        open();
        EXPECT_TRUE(answered) << "no dialog came up";
    }

    // Deleted with all its files when the test object goes, so each test starts with an empty
    // folder.
    QTemporaryDir dir;
};

TEST_F(ReportExportTest, TheMemosMenuKeepsCopyAndSelectAllAndAddsSaveAndPrint) {
    EXPECT_EQ(exporter().saveAsAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(exporter().printAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // A shortcut fires only if its action belongs to a widget; having both on the main window
    // makes Ctrl+S and Ctrl+P work outside the memo's menu too.
    EXPECT_TRUE(mainWindow()->actions().contains(exporter().saveAsAction()));
    EXPECT_TRUE(mainWindow()->actions().contains(exporter().printAction()));
    // Nothing to save or print before the first report.
    EXPECT_FALSE(exporter().saveAsAction()->isEnabled());
    EXPECT_FALSE(exporter().printAction()->isEnabled());
    calculateDays(0);
    EXPECT_TRUE(exporter().saveAsAction()->isEnabled());
    EXPECT_TRUE(exporter().printAction()->isEnabled());

    QStringList entries;
    // Must be armed before the signal below: the menu holds control until it is closed, so this
    // timer both reads the entries and closes it.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    // Leaves the bare name: the mnemonic mark goes, and so does the shortcut after
                    // the tab, so "&Copy\tCtrl+C" becomes "Copy".
                    entries << action->text().remove('&').section('\t', 0, 0);
                }
            }
            menu->close();
        }
    });
    emit mainWindow()->mPTimes->customContextMenuRequested(QPoint(10, 10));
    EXPECT_TRUE(entries.contains("Copy")) << entries.join('|').toStdString();
    EXPECT_TRUE(entries.contains("Select All")) << entries.join('|').toStdString();
    // Separators were skipped above, so these are the last two real entries, in this order.
    EXPECT_EQ(entries.mid(entries.size() - 2), (QStringList{"Save As...", "Print..."}));
}

TEST_F(ReportExportTest, SavesTheTextAsShownAndATimetableAsTheCommandLinesCsv) {
    calculateDays(0);
    const QString report = dir.filePath("report.txt");
    ASSERT_TRUE(exporter().saveTo(report, ReportExport::SaveForm::Text));
    // The memo's text has no line end after its last line; the saved file gets one, as the command
    // line's output does.
    EXPECT_EQ(contents(report), (mainWindow()->mPTimes->toPlainText() + '\n').toUtf8());
    EXPECT_EQ(contents(report), commandLine({"report"}).toUtf8());
    EXPECT_FALSE(exporter().holdsTimetable());

    calculateDays(3);
    ASSERT_TRUE(exporter().holdsTimetable());
    const QString csv = dir.filePath("timetable.csv");
    ASSERT_TRUE(exporter().saveTo(csv, ReportExport::SaveForm::Csv));
    EXPECT_EQ(contents(csv), commandLine({"timetable", "3", "--format", "csv"}).toUtf8());
    EXPECT_TRUE(contents(csv).startsWith("Date,N.T.,"));
    // One line for the header and one for each of the three days, each ended by a newline.
    EXPECT_EQ(contents(csv).count('\n'), 1 + 3);

    // Saved again over itself: replaced, not appended to.
    ASSERT_TRUE(exporter().saveTo(csv, ReportExport::SaveForm::Text));
    EXPECT_EQ(contents(csv), commandLine({"timetable", "3"}).toUtf8());

    // A report after the timetable is no timetable to save as CSV.
    calculateDays(0);
    EXPECT_FALSE(exporter().holdsTimetable());
}

// "Show Hijri Date" on: the memo's Hijri column goes into the text, the CSV
// and the printed table, as the command line writes them with the same options.
TEST_F(ReportExportTest, WithShowHijriDateTheSavedAndPrintedTimetableCarriesIt) {
    // With the correction of one day set below, this date is 1 Ramadan 1447. The CSV writes it as
    // 1447-09-01, the text with the month's name.
    mainWindow()->deDate->setDate(QDate(2026, 2, 17));
    settingsWindow()->hijriPage().cbShowHijriDate->setChecked(true);
    settingsWindow()->hijriPage().seHijriCorrection->setValue(1);
    calculateDays(3);
    const QString csv = dir.filePath("timetable.csv");
    ASSERT_TRUE(exporter().saveTo(csv, ReportExport::SaveForm::Csv));
    EXPECT_EQ(contents(csv), commandLine({"timetable", "3", "--format", "csv", "--hijri",
                                          "--hijri-correction", "1"})
                                 .toUtf8());
    EXPECT_TRUE(contents(csv).contains("\n2026-02-17,1447-09-01,"));
    const QString text = dir.filePath("timetable.txt");
    ASSERT_TRUE(exporter().saveTo(text, ReportExport::SaveForm::Text));
    EXPECT_EQ(contents(text), commandLine({"timetable", "3", "--hijri", "--hijri-correction", "1"})
                                  .toUtf8());
    EXPECT_TRUE(contents(text).contains("17/02/2026\t1 Ramadan 1447\t"));

    // The printed table lines the Hijri column up under its header.
    const QStringList lines = mainWindow()->mPTimes->toPlainText().split('\n');
    const QStringList table = alignedTable(lines[6], lines.mid(8, 3));
    ASSERT_EQ(table.size(), 4);
    EXPECT_TRUE(table[0].startsWith("Date")) << table[0].toStdString();
    const qsizetype column = table[0].indexOf("Hijri");
    ASSERT_GT(column, 0);
    // 14 is the length of "1 Ramadan 1447", so the cell has to start exactly under its header.
    EXPECT_EQ(table[1].mid(column, 14), "1 Ramadan 1447");
    EXPECT_EQ(table[3].mid(column, 14), "3 Ramadan 1447");
    // With the Hijri column in, cell 2 of a tabbed row is the N.T. time, after the date and the
    // Hijri date.
    EXPECT_EQ(table[0].indexOf("N.T."), table[1].indexOf(lines[8].split('\t')[2]));
}

// As root a folder's write bits stop nobody, so there the folder is one of
// the system's that refuses new files to everyone.
QString readOnlyFolder(const QTemporaryDir& dir) {
    const QString folder = dir.filePath("read-only");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + "/probe");
    // The probe asks the system instead of checking the user: if the file can be created, the
    // permissions just set don't bind this process. It is removed again so that no stray file
    // stays behind.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return QStringLiteral("/sys");
    }
    return folder;
}

TEST_F(ReportExportTest, AFailedSaveNamesTheFileAndTheReasonAndLeavesNothingPartial) {
    calculateDays(0);
    const QString folder = readOnlyFolder(dir);
    const QString path = folder + "/report.txt";
    // Has to exist before the save, since a failed save reports through a message box that would
    // otherwise wait for a click.
    MessageBoxCatcher boxes;
    EXPECT_FALSE(exporter().saveTo(path, ReportExport::SaveForm::Text));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith("Could not save " + path + ":\n"))
        << boxes.texts[0].toStdString();
    // Longer than the fixed beginning, so some reason follows; its wording is the system's and
    // isn't checked.
    EXPECT_GT(boxes.texts[0].size(), QString("Could not save " + path + ":\n").size())
        << "the reason";
    EXPECT_FALSE(QFile::exists(path));
    // Also catches a leftover under a temporary or hidden name built on "report". The filter is
    // needed because the folder may be a system one with entries of its own.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter("report"), QStringList());

    // A folder where the file stands already: it stays as it was.
    const QString kept = dir.filePath("kept.txt");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier\n");
    }
    const QString inFile = kept + "/report.txt";  // a file is no folder
    EXPECT_FALSE(exporter().saveTo(inFile, ReportExport::SaveForm::Text));
    // The catcher keeps adding up, so two means one message for each failed save.
    EXPECT_EQ(boxes.texts.size(), 2);
    EXPECT_EQ(contents(kept), "earlier\n");
}

TEST_F(ReportExportTest, CtrlSOffersCsvForATimetableAndTextForADay) {
    // Key shortcuts reach only the active window, so the test waits for activation before it sends
    // any key.
    mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
    calculateDays(2);
    // The name offered, in a folder of the test's.
    withDialog<QFileDialog>([] { QTest::keyClick(mainWindow(), Qt::Key_S, Qt::ControlModifier); },
                            [&](QFileDialog* dialog) {
                                EXPECT_EQ(dialog->selectedNameFilter(), ui_texts::csvFilesFilter);
                                EXPECT_EQ(dialog->nameFilters().size(), 2);
                                // Only the folder is changed; the offered name stays, which is why
                                // prayer-times.csv is expected below.
                                dialog->setDirectory(dir.path());
                                // QFileDialog declares accept() protected while QDialog has it
                                // public. The cast gets past that, and as the call is virtual, the
                                // file dialog's own version still runs.
                                static_cast<QDialog*>(dialog)->accept();
                            });
    EXPECT_EQ(contents(dir.filePath("prayer-times.csv")),
              commandLine({"timetable", "2", "--format", "csv"}).toUtf8());

    calculateDays(0);
    mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
    withDialog<QFileDialog>([] { QTest::keyClick(mainWindow(), Qt::Key_S, Qt::ControlModifier); },
                            [&](QFileDialog* dialog) {
                                // A day's report has no CSV form, so only the text filter is
                                // offered.
                                EXPECT_EQ(dialog->nameFilters(),
                                          QStringList{ui_texts::textFilesFilter});
                                dialog->setDirectory(dir.path());
                                static_cast<QDialog*>(dialog)->accept();
                            });
    EXPECT_EQ(contents(dir.filePath("prayer-times.txt")), commandLine({"report"}).toUtf8());
}

// The page count of a PDF that Qt wrote: one "/Type /Page" object a page.
int pdfPages(const QByteArray& pdf) {
    // The character after "/Page" is part of each pattern so that the "/Type /Pages" tree node
    // isn't counted as a page.
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page>>") +
                            pdf.count("/Type /Page "));
}

TEST_F(ReportExportTest, PrintsAYearOnNumberedPagesToPdf) {
    MessageBoxCatcher boxes;
    mainWindow()->deDate->setDate(QDate(2024, 1, 1));
    // 2024 is a leap year, so 366 days run from 1 January to 31 December.
    calculateDays(366);
    int a4Pages = 0;
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(size).toStdString());
        QPrinter printer(QPrinter::HighResolution);
        const QString pdf = dir.filePath(QString::number(size) + ".pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(size));
        const int pages = exporter().printTo(printer);
        const QByteArray written = contents(pdf);
        EXPECT_TRUE(written.startsWith("%PDF"));
        // The returned page count is checked against the file itself. For 366 rows, the bounds of
        // 5 and 9 pages below mean roughly 41 to 73 rows a page.
        EXPECT_EQ(pdfPages(written), pages);
        // Some sixty rows a page at a size that keeps the columns.
        EXPECT_GE(pages, 5);
        EXPECT_LE(pages, 9);
        if (size == QPageSize::A4) {
            // A4 comes first in the loop, so its count is known when Letter is compared with it.
            a4Pages = pages;
        } else {
            EXPECT_GE(pages, a4Pages) << "a Letter page is shorter";
        }
    }

    // A day's report is one page.
    calculateDays(0);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("day.pdf"));
    EXPECT_EQ(exporter().printTo(printer), 1);
    EXPECT_EQ(pdfPages(contents(dir.filePath("day.pdf"))), 1);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}

// The adjustments' line sits above the column header: the printed table is
// found by its shape, not by counting lines, with or without the Hijri column.
TEST_F(ReportExportTest, APrintedTimetableKeepsItsColumnsWithAdjustmentsSet) {
    auto& spins = settingsWindow()->adjustmentsPage().spinBoxes;
    spins[static_cast<std::size_t>(Prayer::Fajr)]->setValue(2);
    spins[static_cast<std::size_t>(Prayer::Isha)]->setValue(-1);
    for (const bool hijri : {false, true}) {
        SCOPED_TRACE(hijri ? "with the Hijri column" : "without the Hijri column");
        settingsWindow()->hijriPage().cbShowHijriDate->setChecked(hijri);
        calculateDays(40);
        const QStringList memo = mainWindow()->mPTimes->toPlainText().split('\n');
        ASSERT_TRUE(memo[5].startsWith("Adjustments:")) << memo[5].toStdString();
        const int header = findTimetableHeader(memo, 40);
        ASSERT_EQ(header, 7);
        const QStringList printed = printedLines(memo, 40);
        const qsizetype isha = printed[header].indexOf("Isha");
        ASSERT_GT(isha, 0);
        for (int r = 0; r < 40; ++r) {
            const QString& row = printed[header + 2 + r];
            // Isha is cell 9 of a row, or cell 10 when the Hijri column stands after the date.
            // Rows begin two lines below the header.
            const QString ishaTime = memo[header + 2 + r].split('\t').value(hijri ? 10 : 9);
            EXPECT_EQ(row.mid(isha, 5), ishaTime) << row.toStdString();
            EXPECT_FALSE(row.contains("          "))
                << "a gap wider than a column's: " << row.toStdString();
        }
        QPrinter printer(QPrinter::HighResolution);
        const QString pdf = dir.filePath(hijri ? "hijri.pdf" : "plain.pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        EXPECT_EQ(exporter().printTo(printer), 1);
        EXPECT_EQ(findTimetableHeader(memo, -1), -1) << "a day's report has no table to find";
    }
}

TEST_F(ReportExportTest, CtrlPPrintsToPdfThroughThePrintDialogWithoutAPrinter) {
    mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
    calculateDays(31);
    const QString pdf = dir.filePath("month.pdf");
    withDialog<QPrintDialog>([] { QTest::keyClick(mainWindow(), Qt::Key_P, Qt::ControlModifier); },
                             [&](QPrintDialog* dialog) {
                                 // The widgets are found by the object names inside Qt's own print
                                 // dialog, so a Qt that names them differently fails at the
                                 // assertion below.
                                 auto* printers = dialog->findChild<QComboBox*>("printers");
                                 auto* file = dialog->findChild<QLineEdit*>("filename");
                                 ASSERT_TRUE(printers && file);
                                 // The PDF entry is the last in the list, whether or not printers
                                 // are installed before it.
                                 const int pdfItem = printers->count() - 1;  // "Print to File (PDF)"
                                 printers->setCurrentIndex(pdfItem);
                                 file->setText(pdf);
                                 dialog->accept();
                             });
    const QByteArray written = contents(pdf);
    EXPECT_TRUE(written.startsWith("%PDF"));
    EXPECT_GE(pdfPages(written), 1);
}

TEST(SaveForm, TheTypedExtensionDecidesWhenItIsOneOffered) {
    using Form = ReportExport::SaveForm;
    struct Case {
        const char* path;
        bool csvFilter;
        bool timetable;
        Form form;
    };
    // The extension wins over the filter, but CSV needs a timetable: times.csv with timetable
    // false gives Text. An extension that isn't offered, or none, leaves the choice to the filter.
    const Case cases[] = {
        {"/tmp/times.txt", true, true, Form::Text}, // typed .txt under the CSV filter
        {"/tmp/times.TXT", true, true, Form::Text},
        {"/tmp/times.csv", false, true, Form::Csv},   // typed .csv under the text filter
        {"/tmp/times.csv", false, false, Form::Text}, // a day's report has no CSV form
        {"/tmp/times.dat", true, true, Form::Csv},    // anything else: the filter
        {"/tmp/times", false, true, Form::Text},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportExport::formOf(c.path, c.csvFilter, c.timetable), c.form) << c.path;
    }
}

TEST(Paginate, ATimetableRepeatsItsTitleAndHeaderOnEveryPage) {
    const int rows = 100;
    // A timetable of 100 rows has 112 lines in the memo, so 111 are printed: 8 of head, 100 rows
    // and 3 of legend.
    const int lines = rows + 12 - 1;  // the last, empty line is not printed
    const int capacity = 30;
    const int titleUnits = 2;
    const auto pages = paginate(lines, 6, titleUnits, capacity);
    ASSERT_GE(pages.size(), 4u);
    std::vector<int> body;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<int>& page = pages[p];
        // The first page carries all eight lines above the rows; later ones only the title, the
        // line after it, the header and the line under it.
        const std::vector<int> head = p == 0 ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                             : std::vector<int>{0, 1, 6, 7};
        ASSERT_GE(page.size(), head.size() + 1);
        EXPECT_TRUE(std::equal(head.begin(), head.end(), page.begin())) << "page " << p;
        // The title counts as two units and every other line as one, so a page of 30 units holds
        // at most 29 lines.
        EXPECT_LE(static_cast<int>(page.size()) - 1 + titleUnits, capacity) << "page " << p;
        body.insert(body.end(), page.begin() + static_cast<long>(head.size()), page.end());
    }
    // 111 - 8 = 103 entries, numbered 8 to 110: joined together, the page bodies must give exactly
    // this run, with nothing lost or repeated at a page break.
    std::vector<int> expected(static_cast<std::size_t>(lines - 8));
    std::iota(expected.begin(), expected.end(), 8);
    EXPECT_EQ(body, expected) << "every row and the legend once, in order";

    // Other text runs on; the title comes once.
    const auto report = paginate(34, -1, 3, 20);
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0].size(), 18u);
    EXPECT_EQ(report[1].front(), 18);
    // A page too small for the head still moves on, a row at a time.
    EXPECT_EQ(paginate(20, 6, 1, 2).size(), 20u - 8u);

    // An adjustments line above the header moves it down a line.
    const auto adjusted = paginate(lines + 1, 7, titleUnits, capacity);
    ASSERT_GE(adjusted.size(), 2u);
    EXPECT_EQ(std::vector<int>(adjusted[1].begin(), adjusted[1].begin() + 4),
              (std::vector<int>{0, 1, 7, 8}));
}

TEST(AlignedTable, EveryColumnStartsWhereItsHeaderDoes) {
    // The header has an empty cell after "Date", from its double tab, that the rows lack; it must
    // not shift the columns. Empty cells in a row do count and keep their column's width.
    const QStringList lines = alignedTable(
        "Date \t\tN.T.\tC.T.\tSunrise\tDhuhr\tMidnight",
        {"16 Dec 2026\t06:20\t07:17\t08:14\t11:13\t10:16:00 PM",
         "1 Jan 2027\t\t\t08:19\t11:20\t"});
    ASSERT_EQ(lines.size(), 3);
    // Each column is as wide as its longest cell plus two blanks: "16 Dec 2026" has 11 characters,
    // so N.T. starts at position 13.
    EXPECT_EQ(lines[0], "Date         N.T.   C.T.   Sunrise  Dhuhr  Midnight");
    EXPECT_EQ(lines[1], "16 Dec 2026  06:20  07:17  08:14    11:13  10:16:00 PM");
    EXPECT_EQ(lines[2], "1 Jan 2027                 08:19    11:20  ");
}

TEST(AlignedRuns, EachRunOfTabbedLinesIsATableOfItsOwn) {
    const QStringList lines = alignedRuns({"title", "Fajr\t: \t05:29", "Midnight\t: \t22:16:00",
                                           "-----", "a\tb", "ccc\td", "end"});
    // Lines without a tab pass through unchanged and end a run. Widths are measured per run:
    // "Midnight" puts the colon at position 10, while "ccc" puts the second cell at 5.
    EXPECT_EQ(lines, (QStringList{"title", "Fajr      :   05:29", "Midnight  :   22:16:00",
                                  "-----", "a    b", "ccc  d", "end"}));
}

}  // namespace
}  // namespace orvanta::testing
