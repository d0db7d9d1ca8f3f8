// "Show Imsak" on the Adjustments page: the report's row, the timetable's
// column, saved and printed, as the command line writes them with --imsak;
// unticked, every text as before.

#include "cli/command_line.h"
#include "support/program_windows.h"
#include "ui/report_export.h"
#include "ui/report_print.h"
#include "ui/settings/adjustments_page.h"
#include "ui/settings/hijri_page.h"
#include "ui/settings/options_window.h"
#include "windows_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTime>

namespace orvanta::testing {
namespace {

// Each test starts with the About box closed and a fixed date, so that the window and the command
// line can be compared text for text.
class ImsakWindowTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
        mainWindow()->deDate->setDate(QDate(2026, 2, 17));
    }

    static AdjustmentsPage& page() { return settingsWindow()->adjustmentsPage(); }
};

TEST_F(ImsakWindowTest, ATickWithItsMinutesBesideItOnTheAdjustmentsPage) {
    QCheckBox* box = page().cbShowImsak;
    QSpinBox* minutes = page().seImsakMinutes;
    EXPECT_EQ(box->text(), "Show Imsak");
    EXPECT_EQ(box->accessibleName(), "Show Imsak");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(minutes->accessibleName(), "Minutes before Fajr");
    EXPECT_EQ(minutes->value(), 10);
    EXPECT_EQ(minutes->minimum(), 0);
    EXPECT_EQ(minutes->maximum(), 30);
    // Beside the tick, on its row.
    settingsWindow()->optionsWindow().show();
    settingsWindow()->optionsWindow().pcOptions->setCurrentWidget(&page());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settingsWindow()->optionsWindow()));
    EXPECT_EQ(box->geometry().center().y(), minutes->geometry().center().y());
    EXPECT_LT(box->geometry().right(), minutes->geometry().left());

    // The form's setter refuses what the box could not hold.
    settingsWindow()->setImsakMinutes(31);
    // A refused value leaves the old one standing: 31 gives neither 31 nor the maximum, 30. The
    // lower bound, 0, is a valid setting.
    EXPECT_EQ(minutes->value(), 10);
    settingsWindow()->setImsakMinutes(0);
    EXPECT_EQ(settingsWindow()->imsakMinutes(), 0);
}

TEST_F(ImsakWindowTest, TickedEveryFormCarriesImsakAsTheCommandLineWritesIt) {
    // Reference texts from before any change. Comparing them with the command line's plain output
    // first shows that both start from the same defaults.
    const QString plainReport = memoAfter(0);
    const QString plainTable = memoAfter(3);
    const QString plainCsv = saved(ReportExport::SaveForm::Csv);
    EXPECT_EQ(plainReport, commandLine({"report"}));
    EXPECT_EQ(plainTable, commandLine({"timetable", "3"}));

    QTest::mouseClick(page().cbShowImsak, Qt::LeftButton);
    ASSERT_TRUE(page().cbShowImsak->isChecked());
    // Neither value is a default, so a window that ignored the minutes or the adjustment of Fajr
    // would differ from the command line.
    page().seImsakMinutes->setValue(15);
    page().spinBoxes[static_cast<std::size_t>(Prayer::Fajr)]->setValue(4);
    const QString report = memoAfter(0);
    EXPECT_EQ(report, commandLine({"report", "--imsak", "15", "--adjust", "fajr=4"}));
    const QStringList lines = report.split('\n');
    // The pattern must match the whole line. The index must be above 0, since the line before it
    // is read next.
    const qsizetype fajr = lines.indexOf(QRegularExpression("^Fajr\t: \t\\d\\d:\\d\\d$"));
    ASSERT_GT(fajr, 0);
    // The time begins after the eight characters of "Fajr", a tab, a colon, a space and a tab.
    const QTime fajrTime = QTime::fromString(lines[fajr].mid(8), "HH:mm");
    // Imsak stands directly above Fajr and is counted from the adjusted Fajr that the report
    // shows: with 15 minutes, a Fajr of 05:05 would give 04:50.
    EXPECT_EQ(lines[fajr - 1], "Imsak\t: \t" + fajrTime.addSecs(-15 * 60).toString("HH:mm"));

    const QString table = memoAfter(3);
    EXPECT_EQ(table, commandLine({"timetable", "3", "--imsak", "15", "--adjust", "fajr=4"}));
    EXPECT_TRUE(table.contains("\nDate \t\tImsak\tN.T.\t")) << table.toStdString();
    // The wider row scrolls rather than wraps under its header.
    EXPECT_EQ(mainWindow()->mPTimes->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(
        saved(ReportExport::SaveForm::Csv),
        commandLine({"timetable", "3", "--imsak", "15", "--adjust", "fajr=4", "--format", "csv"}));
    // The text file holds the memo's timetable unchanged, tabs included.
    EXPECT_EQ(saved(ReportExport::SaveForm::Text), table);

    // With the Hijri column too: Imsak after it, both under their headers
    // in print.
    settingsWindow()->hijriPage().cbShowHijriDate->setChecked(true);
    const QString both = memoAfter(3);
    EXPECT_EQ(both,
              commandLine({"timetable", "3", "--imsak", "15", "--adjust", "fajr=4", "--hijri"}));
    const QStringList bothLines = both.split('\n');
    const qsizetype header =
        bothLines.indexOf(QRegularExpression("Date \t\tHijri\tImsak\tN.T.\t.*"));
    ASSERT_GT(header, 0);
    const QStringList printed = alignedTable(bothLines[header], bothLines.mid(header + 2, 3));
    const qsizetype column = printed[0].indexOf("Imsak");
    ASSERT_GT(column, 0);
    // A row has one tab after its date where the header has two, so its cells are date, Hijri date
    // and Imsak, and Imsak is cell 2. In print its five characters must start exactly where the
    // header's word does.
    EXPECT_EQ(printed[1].mid(column, 5), bothLines[header + 2].split('\t')[2]);
    EXPECT_EQ(saved(ReportExport::SaveForm::Csv),
              commandLine({"timetable", "3", "--imsak", "15", "--adjust", "fajr=4", "--hijri",
                           "--format", "csv"}));

    // Unticked, the texts are as before, byte for byte.
    settingsWindow()->hijriPage().cbShowHijriDate->setChecked(false);
    // Fajr's adjustment shifts the times whether or not Imsak is shown, so it has to go back to 0
    // for the plain texts to return. The Imsak minutes stay at 15, which shows that they do
    // nothing without the tick.
    page().spinBoxes[static_cast<std::size_t>(Prayer::Fajr)]->setValue(0);
    QTest::mouseClick(page().cbShowImsak, Qt::LeftButton);
    EXPECT_EQ(memoAfter(0), plainReport);
    EXPECT_EQ(memoAfter(3), plainTable);
    EXPECT_EQ(saved(ReportExport::SaveForm::Csv), plainCsv);
    // Wrapping must come back with the narrower rows and not stay off after a wide timetable.
    EXPECT_EQ(mainWindow()->mPTimes->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

} // namespace
} // namespace orvanta::testing
