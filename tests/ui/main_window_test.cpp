/*
 * Drives the real program windows and checks what they show after input. A typical test sets the
 * date, the count or the settings through the widgets, presses calculate and reads the report back
 * from the memo. An empty count gives the report of one day, and a number gives a timetable with
 * one row per day. Where a message box may open during the press, a timer started beforehand notes
 * its text and closes it. Other tests cover tab order, lines held back while the memo is hidden,
 * and windows coming to the front again.
 */
#include "report/main_view.h"
#include "settings/locale_text.h"
#include "support/program_windows.h"
#include "ui/settings/options_window.h"
#include "windows_fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace orvanta::testing {
namespace {

TEST_F(WindowsTest, CalculatingWithAnEmptyCountWritesTheDayReportForTheDateShown) {
    mainWindow()->deDate->setDate(QDate(2022, 7, 31));
    calculate();

    const QStringList lines = memoLines();
    // Stops the test on a wrong size, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 35);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Prayer times for date ") +
                                    shortDateText(QDate(2022, 7, 31))))
        << lines[0].toStdString();
    // The test sets no place, so this is the one the windows start with.
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("for the city of Al-Fahaheel in the country of Kuwait")));
    EXPECT_EQ(reportTime(QStringLiteral("Dhuhr")), QStringLiteral("11:54"));
    EXPECT_TRUE(mainWindow()->mPTimes->isVisible());
}

TEST_F(WindowsTest, ACountOfSevenWritesASevenRowTimetableAndGoesBackToTheStartDate) {
    const QDate start(2022, 7, 31);
    mainWindow()->deDate->setDate(start);
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("7"));
    calculate();

    const QStringList lines = memoLines();
    ASSERT_EQ(lines.size(), 7 + 12);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Prayer times for dates from ") +
                                    shortDateText(start) + QStringLiteral(" to ") +
                                    shortDateText(start.addDays(6))));
    // The rows cross a month end: k = 0 is 31 July and k = 6 is 6 August, the last date named in
    // the title.
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(lines[8 + k].startsWith(shortDateText(start.addDays(k)) + QLatin1Char('\t')))
            << lines[8 + k].toStdString();
    }
    // The date field must not stay on the last day of the range, or a second press would start
    // from there.
    EXPECT_EQ(mainWindow()->deDate->date(), start);
    EXPECT_TRUE(mainWindow()->mPTimes->isVisible());
    EXPECT_EQ(mainWindow()->eDayCount->text(), QStringLiteral("7"));
}

// A parameter out of its range is refused when the values are used (the
// report, the timetable), never while the user types; a text that is no
// number stays the edits' silent stop.
TEST_F(WindowsTest, AParameterOutOfRangeIsRefusedAtCalculateNotWhileTyping) {
    QStringList texts;
    QTimer answer;
    // A modal box holds up calculate() until it is answered, so the test cannot close it from the
    // next line. The repeating timer still fires while the box is open, notes the text and presses
    // Ok for it. The list is declared before the timer and so outlives it.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start(5);
    settingsWindow()->cbCalcMethod->setCurrentIndex(6);  // Custom Setting
    retype(settingsWindow()->eFA, QStringLiteral("45"));
    // Gives the 5 ms timer several turns, so a box opened by typing would be caught here.
    QTest::qWait(50);
    EXPECT_EQ(texts, QStringList()) << "typing shows nothing";

    calculate();
    EXPECT_EQ(texts, QStringList{QStringLiteral(
                         "The value 45 in Fajr-Angle is out of range: enter a value from 0 to 30.")});
    EXPECT_FALSE(memoLines().join('\n').contains(QStringLiteral("Dhuhr")));

    texts.clear();
    // The angle is still 45, so the timetable has to refuse it too, with one message for the whole
    // run and not one for each of the three days.
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("3"));
    calculate();
    EXPECT_EQ(texts.size(), 1);

    texts.clear();
    // 18 lies within 0 to 30, which leaves the half-typed field below as the only odd input.
    retype(settingsWindow()->eFA, QStringLiteral("18"));
    retype(settingsWindow()->eDM, QStringLiteral("-"));  // half-typed: a silent stop
    // Without this the 3 from before would ask for a timetable and not the 35 lines of a day
    // report.
    mainWindow()->eDayCount->clear();
    calculate();
    EXPECT_EQ(texts, QStringList());
    EXPECT_EQ(memoLines().size(), 35);
}

TEST_F(WindowsTest, AYearAtSixtyFiveNorthShowsOneMessageOverTheFinishedTable) {
    settingsWindow()->eLatitude->setText(QStringLiteral("65"));
    settingsWindow()->eLongitude->setText(QStringLiteral("25.5"));
    settingsWindow()->eTimeZone->setText(QStringLiteral("2"));
    mainWindow()->deDate->setDate(QDate(2023, 1, 1));
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("365"));

    // What the user sees behind each box as it opens.
    QStringList texts;
    QList<qsizetype> memoLinesBehind;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            // A hidden memo counts as 0 lines, so the check below fails both for a table still
            // being written and for one not yet shown.
            memoLinesBehind << (mainWindow()->mPTimes->isVisible() ? memoLines().size() : 0);
            box->done(QMessageBox::Ok);
        }
    });
    answer.start(5);
    calculate();

    ASSERT_EQ(texts.size(), 1) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("150 days of this timetable have no time")))
        << texts[0].toStdString();
    // One entry of 377 lines: 365 rows and the 12 lines around them were in place when the only
    // box opened.
    EXPECT_EQ(memoLinesBehind, QList<qsizetype>{365 + 12});
    EXPECT_EQ(mainWindow()->deDate->date(), QDate(2023, 1, 1));
}

TEST_F(WindowsTest, ACountOfZeroEmptiesTheCountAndKeepsTheMemo) {
    // Writes a report first, so there is a text that the refused count could wrongly replace.
    calculate();
    const QString report = mainWindow()->mPTimes->toPlainText();
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("0"));
    calculate();
    EXPECT_TRUE(mainWindow()->eDayCount->text().isEmpty());
    EXPECT_EQ(mainWindow()->mPTimes->toPlainText(), report);
}

TEST_F(WindowsTest, DoubleClickOnTheCountEmptiesItSoTheNextPressGivesTheDayReport) {
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("3"));
    QTest::mouseDClick(mainWindow()->eDayCount, Qt::LeftButton);
    EXPECT_TRUE(mainWindow()->eDayCount->text().isEmpty());
    calculate();
    // A leftover 3 would have given 3 + 12 = 15 lines.
    EXPECT_EQ(memoLines().size(), 35);
}

TEST_F(WindowsTest, TabGoesFromTheDateToCalculateToTheCountToSettingsPassingTheMemo) {
    mainWindow()->activateWindow();
    // Keyboard focus exists only in an active window; otherwise focusWidget() would be null in the
    // checks below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
    mainWindow()->deDate->setFocus();
    // Tab first steps through the date's day, month and year.
    for (int i = 0; i < 3 && QApplication::focusWidget() == mainWindow()->deDate; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), mainWindow()->bCalcPTimes);
    for (QWidget* next :
         {static_cast<QWidget*>(mainWindow()->eDayCount), static_cast<QWidget*>(mainWindow()->bPrayerSettings)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Tab skips a widget whose policy lacks this bit; focus by mouse click is a separate bit and
    // stays allowed.
    EXPECT_FALSE(mainWindow()->mPTimes->focusPolicy() & Qt::TabFocus);
}

// Lines written while the memo is hidden wait and go in when it is shown.
TEST_F(WindowsTest, HiddenMemoCollectsLinesAndClearingDropsThem) {
    MainView& view = *mainWindow();
    view.appendReportLine(QStringLiteral("title"));
    view.setReportVisible(false);
    view.appendReportLine(QStringLiteral("dropped"));
    // Has to drop both kinds of line: "title", already in the memo, and "dropped", still waiting.
    view.clearReport();
    view.appendReportLine(QStringLiteral("row 1"));
    view.appendReportLine(QStringLiteral("row 2"));
    // The two rows are waiting and not yet in the widget.
    EXPECT_TRUE(mainWindow()->mPTimes->toPlainText().isEmpty());
    view.setReportVisible(true);
    // Written while visible, it must land after the rows that waited, so the order of the calls is
    // kept.
    view.appendReportLine(QStringLiteral("legend"));
    EXPECT_EQ(memoLines(), QStringList({QStringLiteral("row 1"), QStringLiteral("row 2"),
                                        QStringLiteral("legend")}));
    EXPECT_TRUE(mainWindow()->mPTimes->isVisible());
}

TEST_F(WindowsTest, SettingsOpensOnceAndComesToTheFront) {
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(settingsWindow()));
    // Puts the main window in front again, so the second press has something to change.
    mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(settingsWindow()));
    EXPECT_TRUE(mainWindow()->isVisible());
    // A modal settings window would block the main window, and the second press could not reach
    // its button.
    EXPECT_FALSE(settingsWindow()->isModal());
}

// A window the user minimized comes back when asked for again: restored,
// shown and in front, not left on the task bar.
TEST_F(WindowsTest, AMinimizedWindowComesBackWhenAskedFor) {
    QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
    settingsWindow()->cbCC->show(); // as after a detection
    // The order matters: the first case leaves the settings window open and restored, and the
    // buttons of the next two cases sit on it.
    const struct {
        const char* name;
        QWidget* button;
        QWidget* window;
    } cases[] = {
        {"Settings", mainWindow()->bPrayerSettings, settingsWindow()},
        {"More Settings...", settingsWindow()->bMoreSettings, &settingsWindow()->optionsWindow()},
        {"location card switch", settingsWindow()->cbCC, locationCard()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        c.window->showMinimized();
        // If the window did not really minimize, the checks after the second press would prove
        // nothing.
        ASSERT_TRUE(c.window->isMinimized());
        // Activates the window that holds the button, so the minimized one can only come to the
        // front through the press.
        c.button->window()->activateWindow();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_FALSE(c.window->isMinimized());
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(c.window));
    }
}

}  // namespace
}  // namespace orvanta::testing
