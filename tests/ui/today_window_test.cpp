// The "Today" window in the running program: opened from the main window and
// the tray, live while shown and resting while hidden, following the
// settings at once, and keeping "Stay on Top" and its place.

#include "calendar/hijri_date.h"
#include "settings/settings_store.h"
#include "support/program_windows.h"
#include "ui/settings/adjustments_page.h"
#include "windows_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

// The start settings are Al-Fahaheel, Kuwait, three hours east of UTC.
QDateTime kuwaitTime(QDate date, int hour, int minute, int second = 0) {
    return QDateTime(date, QTime(hour, minute, second), Qt::UTC).addSecs(-3 * 3600);
}

// 31 July 2022: Fajr 03:39, Sunrise 05:07, Dhuhr 11:54, Asr 15:29,
// Maghrib 18:40, Isha 20:06.
const QDate july{2022, 7, 31};

class TodayWindowTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
        now_ = kuwaitTime(july, 15, 30);
        today().setClock([this] { return now_; });
    }

    void open() {
        QTest::mouseClick(mainWindow()->bToday, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&today()));
    }

    QStringList rowTexts() {
        QStringList rows;
        for (std::size_t i = 0; i < today().rowNames.size(); ++i) {
            if (today().rowNames[i]->isVisible()) {
                rows << today().rowNames[i]->text() + ' ' + today().rowTimes[i]->text();
            }
        }
        return rows;
    }

    QDateTime now_;

private:
    // Remember Settings writes the user's settings file; a test's stays its own.
    PrivateSettingsHome home_;
};

TEST_F(TodayWindowTest, TheMainWindowsButtonShowsTheDayAtAGlance) {
    EXPECT_EQ(mainWindow()->bToday->text(), u"Today"_s);
    EXPECT_FALSE(today().isVisible());
    open();
    EXPECT_EQ(today().windowTitle(), u"Today"_s);
    EXPECT_EQ(today().lPlace->text(), u"Al-Fahaheel"_s);
    EXPECT_EQ(today().lNow->text(), u"Now: Asr"_s);
    EXPECT_EQ(today().lNext->text(), u"Next: Maghrib 18:40"_s);
    EXPECT_EQ(today().lCountdown->text(), u"in 3:10"_s);
    EXPECT_FALSE(today().lHijri->isVisible()) << "Show Hijri Date is off";
    EXPECT_FALSE(today().lRamadan->isVisible());
    EXPECT_EQ(rowTexts(), (QStringList{u"Fajr 03:39"_s, u"Sunrise 05:07"_s, u"Dhuhr 11:54"_s,
                                       u"Asr 15:29"_s, u"Maghrib 18:40"_s, u"Isha 20:06"_s}));

    // Passed times dimmed, the current one marked also by weight, and each
    // row spoken with its state.
    const QColor dimmed = today().palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_EQ(today().rowTimes[0]->palette().color(QPalette::WindowText), dimmed);
    EXPECT_NE(today().rowTimes[4]->palette().color(QPalette::WindowText), dimmed);
    EXPECT_TRUE(today().rowTimes[3]->font().bold());
    EXPECT_FALSE(today().rowTimes[4]->font().bold());
    EXPECT_EQ(today().rowTimes[0]->accessibleName(), u"Fajr 03:39, passed"_s);
    EXPECT_EQ(today().rowTimes[3]->accessibleName(), u"Asr 15:29, now"_s);
    EXPECT_EQ(today().rowTimes[4]->accessibleName(), u"Maghrib 18:40"_s);
    for (QLabel* l : {today().lPlace, today().lNow, today().lNext, today().lCountdown}) {
        EXPECT_FALSE(l->accessibleDescription().isEmpty()) << l->objectName().toStdString();
    }
    EXPECT_EQ(today().accessibleName(), u"Today"_s);
}

// It wakes at each second while shown, follows the clock across midnight,
// and sleeps while hidden or minimized.
TEST_F(TodayWindowTest, LiveWhileShownOnlyAndAcrossMidnight) {
    EXPECT_EQ(today().remainingMs(), -1);
    now_ = kuwaitTime(july, 23, 59, 58).addMSecs(500);
    open();
    EXPECT_GT(today().remainingMs(), 0);
    EXPECT_LE(today().remainingMs(), 1005);
    EXPECT_EQ(today().lNow->text(), u"Now: Isha"_s);
    EXPECT_EQ(rowTexts().first(), u"Fajr 03:39"_s);

    now_ = kuwaitTime(july.addDays(1), 0, 0, 1);
    ASSERT_TRUE(waitFor([this] { return rowTexts().first() == u"Fajr 03:40"_s; }, 3000))
        << "the next second's tick shows the new day";
    EXPECT_EQ(today().lCountdown->text(), u"in 3:40"_s);
    // The last minutes count seconds.
    now_ = kuwaitTime(july.addDays(1), 3, 35, 30);
    ASSERT_TRUE(waitFor([this] { return today().lCountdown->text() == u"in 0:04:30"_s; }, 3000));

    today().showMinimized();
    ASSERT_TRUE(waitFor([this] { return today().remainingMs() == -1; }, 2000));
    today().showNormal();
    ASSERT_TRUE(waitFor([this] { return today().remainingMs() > 0; }, 2000));
    today().hide();
    EXPECT_EQ(today().remainingMs(), -1);
}

// A changed setting shows without waiting for the next second.
TEST_F(TodayWindowTest, FollowsTheSettingsAtOnce) {
    open();
    const QString kuwaitFajr = rowTexts().first();
    settingsWindow()->cbCalcMethod->setCurrentIndex(1); // ISNA: Fajr at 15 degrees
    EXPECT_NE(rowTexts().first(), kuwaitFajr);

    AdjustmentsPage& adjustments = settingsWindow()->adjustmentsPage();
    adjustments.cbShowImsak->setChecked(true);
    ASSERT_EQ(rowTexts().size(), 7);
    EXPECT_TRUE(rowTexts().first().startsWith(u"Imsak "_s));

    // A setting that cannot be read says why, in the window.
    settingsWindow()->eLatitude->setText(u"abc"_s);
    EXPECT_TRUE(today().lNow->text().startsWith(
        u"The prayer times cannot be computed with the current settings."_s))
        << today().lNow->text().toStdString();
    EXPECT_FALSE(today().lCountdown->isVisible());
}

// In Ramadan the window says how long until Suhur ends or until Iftar.
TEST_F(TodayWindowTest, RamadanLine) {
    QDate first(2023, 3, 1);
    while (hijriDate(first)->month != 9) {
        first = first.addDays(1);
    }
    now_ = kuwaitTime(first.addDays(3), 12, 0);
    open();
    ASSERT_TRUE(today().lRamadan->isVisible());
    EXPECT_TRUE(today().lRamadan->text().startsWith(u"Iftar in "_s));
    now_ = kuwaitTime(first.addDays(3), 22, 0);
    today().refresh();
    EXPECT_TRUE(today().lRamadan->text().startsWith(u"Suhur ends in "_s));
    now_ = kuwaitTime(july, 12, 0);
    today().refresh();
    EXPECT_FALSE(today().lRamadan->isVisible());
}

TEST_F(TodayWindowTest, TheTrayMenuShowsAndPutsItAway) {
    QAction* item = tray().todayAction();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), u"Today"_s);
    item->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&today()));
    item->trigger();
    EXPECT_FALSE(today().isVisible());
}

// "Stay on Top" and the window's place are kept with Remember Settings, and
// only then.
TEST_F(TodayWindowTest, StayOnTopAndItsPlaceAreRemembered) {
    open();
    EXPECT_FALSE(today().staysOnTop());
    today().onTopAction()->trigger();
    EXPECT_TRUE(today().staysOnTop());
    EXPECT_TRUE(today().isVisible()) << "the flag's change keeps it shown";
    today().placeAt(QPoint(100, 120));
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    QTest::mouseClick(settingsWindow()->cbRememberSettings, Qt::LeftButton);
    endProgram();
    {
        const QSettings store = PrivateSettingsHome::userSettings();
        const std::optional<TodayPlacement> kept = restoreToday(store);
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->onTop);
        ASSERT_TRUE(kept->topLeft);
    }
    startProgram();
    EXPECT_TRUE(today().staysOnTop());
    EXPECT_TRUE(today().onTopAction()->isChecked());
    ASSERT_TRUE(today().placedAt());

    QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    QTest::mouseClick(settingsWindow()->cbRememberSettings, Qt::LeftButton);
    endProgram();
    startProgram();
    EXPECT_FALSE(today().staysOnTop());
}

} // namespace
} // namespace orvanta::testing
