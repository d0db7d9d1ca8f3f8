/*
 * Drives the settings and main windows as a user would and compares the texts that come out. The
 * Hijri tests change the tick or the day correction, press calculate and only then read the memo,
 * whose rows are found by counting from the first day. One test restarts the program to see both
 * options return. The Qibla test needs no calculation: it changes the place through the grid or by
 * typing and reads the label straight away.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

#include "settings/texts.h"
#include "settings_window_fixture.h"
#include "ui/settings/hijri_page.h"
#include "ui/settings/options_window.h"
#include "ui/settings/settings_window_texts.h"
#include "support/program_windows.h"

// The page "Hijri Date" of the More Settings window, and the Qibla line of
// the settings window.
namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

class HijriQiblaWindowTest : public PrivateSettingsTest {
protected:
    static HijriPage& page() { return s().hijriPage(); }
};

TEST_F(HijriQiblaWindowTest, TheHijriPageIsAPageOfMoreSettingsWithNamedControls) {
    QTabWidget* tabs = s().optionsWindow().pcOptions;
    // indexOf gives -1 for a widget that is not a tab, so the index is asserted before it is used
    // to read a caption.
    const int index = tabs->indexOf(&page());
    ASSERT_GE(index, 0);
    EXPECT_EQ(tabs->tabText(index), ui_texts::hijriPageCaption);
    EXPECT_EQ(page().accessibleName(), ui_texts::hijriPageCaption);
    EXPECT_EQ(page().cbShowHijriDate->objectName(), u"cbShowHijriDate"_s);
    EXPECT_EQ(page().cbShowHijriDate->accessibleName(), u"Show Hijri Date"_s);
    EXPECT_EQ(page().seHijriCorrection->objectName(), u"seHijriCorrection"_s);
    EXPECT_EQ(page().seHijriCorrection->accessibleName(), u"Hijri Date Correction"_s);
    EXPECT_FALSE(s().showHijriDate());
    EXPECT_EQ(s().hijriCorrection(), 0);

    // The spin box keeps to -2..+2 whatever is typed; a shift reads as one.
    QSpinBox* days = page().seHijriCorrection;
    // Selecting all makes the typed key replace the old text, and interpretText turns the text
    // into the value without waiting for Enter or a change of focus.
    days->selectAll();
    QTest::keyClicks(days, u"7"_s);
    days->interpretText();
    EXPECT_GE(days->value(), -2);
    EXPECT_LE(days->value(), 2);
    days->setValue(1);
    EXPECT_EQ(days->text(), u"+1"_s);
    days->selectAll();
    QTest::keyClicks(days, u"-2"_s);
    days->interpretText();
    EXPECT_EQ(s().hijriCorrection(), -2);
    // An out-of-range value given to the setter is ignored, not clamped: after 3 the correction is
    // still -2 and not 2.
    s().setHijriCorrection(3);
    EXPECT_EQ(s().hijriCorrection(), -2);

    // Either control is a change the tray hears of.
    QSignalSpy changed(&s(), &SettingsWindow::settingsChanged);
    QTest::mouseClick(page().cbShowHijriDate, Qt::LeftButton);
    days->setValue(0);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(s().showHijriDate());
}

TEST_F(HijriQiblaWindowTest, TickedAFebruaryMarchTimetableShowsRamadanAndTheCorrectionMovesIt) {
    QTest::mouseClick(page().cbShowHijriDate, Qt::LeftButton);
    mainWindow()->deDate->setDate(QDate(2026, 2, 16));
    // Thirteen days of February and twenty-two of March make the 35, which ends the range on 22
    // March.
    mainWindow()->eDayCount->setText(u"35"_s);
    calculate();
    QStringList lines = memoLines();
    ASSERT_GE(lines.size(), 8 + 35);
    EXPECT_TRUE(lines[0].startsWith(
        u"Prayer times for dates from 16/02/2026 (28 Shaban 1447) to 22/03/2026 (3 Shawwal 1447)"_s))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[8 + 2].startsWith(u"18/02/2026\t1 Ramadan 1447\t"_s));

    // With -1 each day takes the Hijri date of the day before, so 1 Ramadan moves from 18 to 19
    // February, one row down.
    page().seHijriCorrection->setValue(-1);
    calculate();
    lines = memoLines();
    EXPECT_TRUE(lines[8 + 3].startsWith(u"19/02/2026\t1 Ramadan 1447\t"_s));

    // Unticked, the timetable is as it always was.
    QTest::mouseClick(page().cbShowHijriDate, Qt::LeftButton);
    calculate();
    // The correction is still -1 here, yet without the tick it leaves no trace in the rows.
    EXPECT_TRUE(memoLines()[8 + 3].startsWith(u"19/02/2026\t"_s));
    EXPECT_FALSE(memoLines().join(u'\n').contains(u"Ramadan"_s));
}

TEST_F(HijriQiblaWindowTest, TheOptionsComeBackAtTheNextStart) {
    QTest::mouseClick(page().cbShowHijriDate, Qt::LeftButton);
    page().seHijriCorrection->setValue(1);
    QTest::mouseClick(s().cbRememberSettings, Qt::LeftButton);
    restart();
    // Both values differ from the defaults, false and 0, so a start that had forgotten them would
    // fail here.
    EXPECT_TRUE(s().showHijriDate());
    EXPECT_EQ(s().hijriCorrection(), 1);
}

TEST_F(HijriQiblaWindowTest, TheQiblaFollowsThePlace) {
    const QLocale locale;  // the tests' default, en_GB
    // Builds the expected line with the locale's own number format: one decimal for the bearing
    // and grouped digits for the distance, so 1192 reads as 1,192.
    const auto line = [&locale](double degrees, int km) {
        return texts::qiblaBearing.arg(locale.toString(degrees, 'f', 1), locale.toString(km));
    };
    EXPECT_EQ(s().lQibla->text(), line(226.3, 1192));
    EXPECT_EQ(s().lQibla->objectName(), u"lQibla"_s);

    ModalAnswerer answerer;
    WorldDb world;
    s().setDatabasePath(world.path());
    loadLocation(u"Kuwait"_s, u"Kuwait City"_s);
    doubleClickRow(1);
    EXPECT_EQ(s().lQibla->text(), line(224.6, 1204));

    // Every keystroke: half a number shows nothing, the whole one its line.
    retype(s().eLatitude, u"40.7128"_s);
    // A lone minus is not yet a longitude, so the label is emptied instead of keeping the last
    // place's bearing. The keys that follow are added to the minus and give -74.006.
    retype(s().eLongitude, u"-"_s);
    EXPECT_TRUE(s().lQibla->text().isEmpty());
    QTest::keyClicks(s().eLongitude, u"74.006"_s);
    EXPECT_EQ(s().lQibla->text(), u"Qibla 58.5° from north, 10,306 km"_s);
    retype(s().eLatitude, u"21.4225"_s);
    retype(s().eLongitude, u"39.8262"_s);
    // At the Kaaba itself there is no direction to give, so a text of its own replaces the
    // bearing.
    EXPECT_EQ(s().lQibla->text(), texts::qiblaAtKaaba);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

}  // namespace
}  // namespace orvanta::testing
