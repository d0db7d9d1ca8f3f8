// More Settings' page "Congregation": its controls, the timetable's columns,
// saved and printed, as the command line writes them with --iqama, the
// remembered page; unticked, every text as before.

#include "settings/settings_store.h"
#include "support/program_windows.h"
#include "ui/report_export.h"
#include "ui/report_print.h"
#include "ui/settings/congregation_page.h"
#include "ui/settings/options_window.h"
#include "windows_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>

namespace orvanta::testing {
namespace {

// Each test starts with the About box closed and the main window's date at 17 December 2026, so a
// three-day timetable runs from Thursday the 17th to Saturday the 19th.
class CongregationWindowTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
        // Thursday: a timetable of three days holds a Friday.
        mainWindow()->deDate->setDate(QDate(2026, 12, 17));
    }

    static CongregationPage& page() { return settingsWindow()->congregationPage(); }

    // Brings the page to the front of a shown window. The checks on heights and centres need this,
    // because widgets on a page that was never shown have not been given their final geometry.
    static void showPage() {
        settingsWindow()->optionsWindow().show();
        settingsWindow()->optionsWindow().pcOptions->setCurrentWidget(&page());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&settingsWindow()->optionsWindow()));
    }
};

TEST_F(CongregationWindowTest, ARowPerPrayerAndJumuahEachMinutesAfterTheCallOrAFixedTime) {
    showPage();
    QTabWidget* tabs = settingsWindow()->optionsWindow().pcOptions;
    EXPECT_EQ(tabs->tabText(tabs->indexOf(&page())), "Congregation");
    EXPECT_EQ(page().cbShowCongregation->accessibleName(), "Show Congregation Times");
    EXPECT_FALSE(page().cbShowCongregation->isChecked());
    // A control lower than its size hint would have its text or frame cut off, so the layout must
    // leave at least that height.
    EXPECT_GE(page().cbShowCongregation->height(), page().cbShowCongregation->sizeHint().height());
    const char* names[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha", "Jumu'ah"};
    // Both arrays are indexed by the page's row number, so they must keep its order, Jumu'ah last,
    // and have an entry for each of the congregationRowCount rows.
    const int minutes[] = {20, 15, 15, 5, 15, 30};
    for (std::size_t row = 0; row < congregationRowCount; ++row) {
        SCOPED_TRACE(names[row]);
        const QString name = QString::fromUtf8(names[row]);
        EXPECT_EQ(page().seMinutes[row]->accessibleName(), name + ": minutes");
        EXPECT_EQ(page().rbAfterCall[row]->accessibleName(), name + ": minutes after the call");
        EXPECT_EQ(page().rbAtClock[row]->accessibleName(), name + ": at a fixed time");
        EXPECT_EQ(page().teClock[row]->accessibleName(), name + ": fixed time");
        EXPECT_EQ(page().seMinutes[row]->value(), minutes[row]);
        EXPECT_EQ(page().seMinutes[row]->maximum(), 120);
        EXPECT_TRUE(page().rbAfterCall[row]->isChecked());
        // Only the chosen form can be edited; the rows line up.
        EXPECT_TRUE(page().seMinutes[row]->isEnabled());
        EXPECT_FALSE(page().teClock[row]->isEnabled());
        // Equal vertical centres mean that the minutes box and the fixed-time button of a prayer
        // stand on one line of the page.
        EXPECT_EQ(page().seMinutes[row]->geometry().center().y(),
                  page().rbAtClock[row]->geometry().center().y());
        for (QRadioButton* b : {page().rbAfterCall[row], page().rbAtClock[row]}) {
            EXPECT_GE(b->height(), b->sizeHint().height());
        }
    }
    EXPECT_EQ(page().seRemind->accessibleName(),
              "Remind minutes before the congregation (0 = off):");
    EXPECT_EQ(page().seRemind->value(), 0);
    EXPECT_EQ(page().seRemind->maximum(), 60);

    // Choosing the fixed time swaps which of the two editors is enabled, but the disabled minutes
    // box keeps its value.
    QTest::mouseClick(page().rbAtClock[CongregationJumuah], Qt::LeftButton);
    EXPECT_FALSE(page().seMinutes[CongregationJumuah]->isEnabled());
    EXPECT_TRUE(page().teClock[CongregationJumuah]->isEnabled());
    page().teClock[CongregationJumuah]->setTime(QTime(13, 15));
    const CongregationSettings read = settingsWindow()->congregation();
    // The setting read back carries both forms: the chosen kind, the untouched 30 minutes, and the
    // clock time counted in minutes from midnight, here 13 * 60 + 15 = 795.
    EXPECT_EQ(read.times[CongregationJumuah],
              (CongregationTime{CongregationTime::AtClock, 30, 13 * 60 + 15}));
    // A row nobody touched must still equal the default-constructed settings, which shows that the
    // edit of one row does not leak into another.
    EXPECT_EQ(read.times[CongregationFajr], CongregationSettings().times[CongregationFajr]);
}

TEST_F(CongregationWindowTest, TickedTheTimetableAndItsFilesCarryThemAsTheCommandLineWritesThem) {
    // The plain texts are taken before the box is ticked, as the reference for the end of the
    // test. The CSV is saved while the three-day timetable is on show, as it is again when
    // compared.
    const QString plainReport = memoAfter(0);
    const QString plainTable = memoAfter(3);
    const QString plainCsv = saved(ReportExport::SaveForm::Csv);
    EXPECT_EQ(plainTable, commandLine({"timetable", "3"}));

    showPage();
    QTest::mouseClick(page().cbShowCongregation, Qt::LeftButton);
    QTest::mouseClick(page().rbAtClock[CongregationFajr], Qt::LeftButton);
    page().teClock[CongregationFajr]->setTime(QTime(5, 30));
    page().seMinutes[CongregationIsha]->setValue(25);
    QTest::mouseClick(page().rbAtClock[CongregationJumuah], Qt::LeftButton);
    page().teClock[CongregationJumuah]->setTime(QTime(12, 45));
    // Names only the three rows changed above: a clock time stands for a fixed time and a bare
    // number for minutes after the call. The other rows rely on the window and the command line
    // having the same defaults.
    const QStringList iqama{"--iqama", "fajr=05:30,isha=25,jumuah=12:45"};

    // The single-day report stays as it was.
    EXPECT_EQ(memoAfter(0), plainReport);
    const QString table = memoAfter(3);
    EXPECT_EQ(table, commandLine(QStringList{"timetable", "3"} + iqama));
    const QStringList lines = table.split('\n');
    // The header has two tabs after the date and the rows have one, so a row splits into one cell
    // fewer than the header: 16 against 17.
    const qsizetype header = lines.indexOf(
        "Date \t\tN.T.\tC.T.\tFajr\tIqama\tSunrise\tDhuhr\tIqama\tAsr\tIqama\tSunset\tMaghrib\t"
        "Iqama\tIsha\tIqama\tMidnight");
    ASSERT_GT(header, 0) << table.toStdString();
    // The first day stands two lines below the header, so the third line below it is Friday the
    // 18th.
    const QStringList friday = lines[header + 3].split('\t');
    ASSERT_EQ(friday.size(), 16);
    // Jumu'ah has no column of its own. On Friday its time takes the place of Dhuhr's
    // congregation, cell 7, while cell 4 is the one after Fajr.
    EXPECT_EQ(friday[7], "12:45");
    EXPECT_EQ(friday[4], "05:30");
    // The wider row scrolls rather than wraps under its header.
    EXPECT_EQ(mainWindow()->mPTimes->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(saved(ReportExport::SaveForm::Csv),
              commandLine(QStringList{"timetable", "3", "--format", "csv"} + iqama));
    EXPECT_EQ(saved(ReportExport::SaveForm::Text), table);
    // In print, each congregation under its header.
    const QStringList printed = alignedTable(lines[header], lines.mid(header + 2, 3));
    qsizetype column = -1;
    // Each search starts one character past the last hit, so five rounds end at the fifth "Iqama",
    // the one after Isha. Its five characters in Friday's line must be cell 14 of the unaligned
    // row.
    for (int i = 0; i < 5; ++i) {
        column = printed[0].indexOf("Iqama", column + 1);
        ASSERT_GT(column, 0);
    }
    EXPECT_EQ(printed[2].mid(column, 5), friday[14]);

    // Unticked, the texts are as before, byte for byte.
    QTest::mouseClick(page().cbShowCongregation, Qt::LeftButton);
    // The fixed times and Isha's 25 minutes are still set on the page here, so this also proves
    // that the tick alone decides whether they reach the texts.
    EXPECT_EQ(memoAfter(3), plainTable);
    EXPECT_EQ(saved(ReportExport::SaveForm::Csv), plainCsv);
    EXPECT_EQ(mainWindow()->mPTimes->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(CongregationWindowTest, RememberSettingsKeepsThePage) {
    showPage();
    QTest::mouseClick(page().cbShowCongregation, Qt::LeftButton);
    QTest::mouseClick(page().rbAtClock[CongregationAsr], Qt::LeftButton);
    page().teClock[CongregationAsr]->setTime(QTime(15, 45));
    page().seMinutes[CongregationMaghrib]->setValue(10);
    page().seRemind->setValue(7);
    const CongregationSettings chosen = settingsWindow()->congregation();
    ASSERT_TRUE(chosen.show);
    settingsWindow()->setRememberSettings(true);
    QTemporaryDir dir;
    // Declared after the temporary directory and so destroyed before it: the settings object
    // writes its pending values while its directory still exists.
    QSettings store(dir.filePath("Orvanta.conf"), QSettings::IniFormat);
    ASSERT_TRUE(storeSettings(*settingsWindow(), store));

    // Puts the defaults back first. Without this the comparison after restoring would hold even if
    // nothing had been read from the file.
    settingsWindow()->setCongregation(CongregationSettings());
    EXPECT_FALSE(page().cbShowCongregation->isChecked());
    EXPECT_TRUE(page().rbAfterCall[CongregationAsr]->isChecked());
    ASSERT_TRUE(restoreSettings(store, *settingsWindow()));
    EXPECT_EQ(settingsWindow()->congregation(), chosen);
    // Restoring must also switch the editors, as a click on the button does, or the restored fixed
    // time could not be edited.
    EXPECT_TRUE(page().teClock[CongregationAsr]->isEnabled());
    // Ticked at the end, the program would keep the page for the next test
    // run in this process (QSettings caches the file it could not write).
    settingsWindow()->setRememberSettings(false);
}

} // namespace
} // namespace orvanta::testing
