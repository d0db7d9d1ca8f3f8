#include "engine/prayer_calculator.h"
#include "report/report_texts.h"
#include "settings_window_fixture.h"
#include "ui/tray/prayer_tray.h"
#include "ui/ui_texts.h"
#include "alerts/alert_texts.h"
#include "support/program_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QSystemTrayIcon>

// "Show in Tray" in the program's windows, on the offscreen platform: the
// tray's availability, the clock and the notification service are the
// test's, so that the icon's behaviour shows without a desktop. The real
// tray and notification service are tried in tests/tray.
namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

struct RecordingNotifier : Notifier {
    QStringList sent; // "summary|body"
    void notify(const QString& summary, const QString& body) override {
        sent << summary + u'|' + body;
    }
};

// Kuwait with the start settings on the day the settings fixture shows,
// 31 July 2022: Fajr 03:39, Sunrise 05:07, Dhuhr 11:54, Asr 15:29,
// Maghrib 18:40, Isha 20:06.
QDateTime kuwaitTime(int hour, int minute) {
    return QDateTime(QDate(2022, 7, 31), QTime(hour, minute), Qt::UTC).addSecs(-3 * 3600);
}

class TrayTest : public PrivateSettingsTest {
protected:
    void SetUp() override {
        PrivateSettingsTest::SetUp();
        seamTray();
    }
    void seamTray() {
        tray().setClock([this] { return now; });
        tray().setTrayAvailable([this] { return trayAvailable; });
        tray().setNotifier(&notifier);
    }
    void restartSeamed() {
        restart();
        seamTray();
    }

    PrayerTray& fTray() { return tray(); }
    QStringList menuTexts() {
        QStringList items;
        for (const QAction* a : tray().menu()->actions()) {
            items << (a->isSeparator() ? u"-"_s : a->text());
        }
        return items;
    }
    static void tickBox() { QTest::mouseClick(settingsWindow()->cbShowInTray, Qt::LeftButton); }

    QDateTime now = kuwaitTime(12, 0);
    bool trayAvailable = true;
    RecordingNotifier notifier;
};

TEST_F(TrayTest, ShowInTrayStartsUntickedAndCostsNothingUntilTicked) {
    QCheckBox* box = s().cbShowInTray;
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->text(), u"Show in Tray"_s);
    EXPECT_EQ(box->accessibleName(), u"Show in Tray"_s);
    EXPECT_EQ(box->toolTip(), u"Keep Orvanta in the system tray and announce each prayer"_s);
    EXPECT_FALSE(fTray().isOn());
    EXPECT_EQ(fTray().icon(), nullptr) << "no icon, and no question to the desktop";
    EXPECT_EQ(fTray().remainingMs(), -1) << "no timer";
    EXPECT_FALSE(fTray().keepsProgramRunning());
}

TEST_F(TrayTest, TickedTheIconNamesTheNextPrayerAndListsTodaysTimesAsTheReportDoes) {
    tickBox();
    ASSERT_NE(fTray().icon(), nullptr);
    EXPECT_TRUE(fTray().icon()->isVisible());
    EXPECT_EQ(fTray().icon()->toolTip(), u"Next: Asr 15:29, in 3 h 29 min"_s);
    EXPECT_FALSE(fTray().icon()->icon().isNull());
    EXPECT_EQ(fTray().icon()->contextMenu(), fTray().menu());
    EXPECT_EQ(menuTexts(), (QStringList{u"Fajr 03:39"_s, u"Sunrise 05:07"_s, u"Dhuhr 11:54"_s,
                                        u"Asr 15:29"_s, u"Maghrib 18:40"_s, u"Isha 20:06"_s, u"-"_s,
                                        u"Today"_s, u"Show Orvanta"_s, u"Settings"_s, u"Month..."_s,
                                        u"Notifications"_s, u"-"_s, u"Quit"_s}));
    EXPECT_TRUE(fTray().notificationsAction()->isCheckable());
    EXPECT_TRUE(fTray().notificationsAction()->isChecked());
    EXPECT_FALSE(fTray().menu()->accessibleName().isEmpty());
    // Asleep until the next minute at most.
    EXPECT_GT(fTray().remainingMs(), 0);
    EXPECT_LE(fTray().remainingMs(), 60000);

    // The main window is as it was.
    EXPECT_TRUE(mainWindow()->mPTimes->toPlainText().isEmpty());

    calculate();
    for (const char* name : {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Isha"}) {
        EXPECT_TRUE(menuTexts().contains(QString::fromLatin1(name) + u' ' +
                                         reportTime(QString::fromLatin1(name))))
            << name;
    }
}

// A click on the icon is for the glance, a double click for the program.
TEST_F(TrayTest, AClickShowsTheTodayWindowADoubleClickTheMainWindow) {
    tickBox();
    ASSERT_NE(fTray().icon(), nullptr);
    emit fTray().icon()->activated(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&today()));
    emit fTray().icon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(today().isVisible());

    mainWindow()->hide();
    emit fTray().icon()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_FALSE(today().isVisible());
}

// A change in the settings window shows in the tray a moment later, the same
// as in the next report: the Dhuhr minutes that the window pushes into the
// report's engine count for the tray too.
TEST_F(TrayTest, ASettingChangeShowsAMomentLaterAsInTheReport) {
    tickBox();
    retype(s().eDM, u"5"_s);
    EXPECT_TRUE(waitFor([this] { return menuTexts().contains(u"Dhuhr 11:59"_s); }))
        << menuTexts().join(u", "_s).toStdString();
    s().cbAsrJuristicMethod->setCurrentIndex(1);
    EXPECT_TRUE(waitFor([this] { return !menuTexts().contains(u"Asr 15:29"_s); }));
    calculate();
    EXPECT_EQ(reportTime(u"Dhuhr"_s), u"11:59"_s);
    EXPECT_TRUE(menuTexts().contains(u"Asr "_s + reportTime(u"Asr"_s)));
    EXPECT_TRUE(fTray().icon()->toolTip().startsWith(u"Next: Asr "_s + reportTime(u"Asr"_s)));
}

// The tray computes every minute; a setting that cannot be read must not put
// a message box up every minute.
TEST_F(TrayTest, ASettingThatCannotBeReadIsSaidInTheToolTipWithoutAMessage) {
    ModalAnswerer answerer;
    tickBox();
    retype(s().eLatitude, u"abc"_s);
    const QString reason =
        texts::trayCannotCompute.arg(u"'abc' is not a valid floating point value"_s);
    EXPECT_TRUE(waitFor([&] { return fTray().icon()->toolTip() == reason; }))
        << fTray().icon()->toolTip().toStdString();
    EXPECT_EQ(menuTexts().first(), u"Fajr --:--"_s);
    fTray().tick();
    QTest::qWait(50);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();

    retype(s().eLatitude, u"29.0825"_s);
    EXPECT_TRUE(waitFor([this] { return menuTexts().first() == u"Fajr 03:39"_s; }));
}

// One minute before Dhuhr, as the user's clock reads: the announcement comes
// from the tray's own timer at Dhuhr's minute, with the city.
TEST_F(TrayTest, TheAnnouncementArrivesAtThePrayersMinute) {
    const QDateTime start = kuwaitTime(11, 54).addMSecs(-700);
    QElapsedTimer running;
    running.start();
    fTray().setClock([&] { return start.addMSecs(running.elapsed()); });
    tickBox();
    EXPECT_TRUE(notifier.sent.isEmpty());
    EXPECT_LE(fTray().remainingMs(), 700);
    EXPECT_TRUE(waitFor([this] { return !notifier.sent.isEmpty(); }));
    EXPECT_EQ(notifier.sent, QStringList{u"Dhuhr 11:54|Al-Fahaheel"_s});
    EXPECT_GE(running.elapsed(), 690) << "not before its minute";
    EXPECT_TRUE(fTray().icon()->toolTip().startsWith(u"Next: Asr 15:29, in 3 h 3"_s));
}

TEST_F(TrayTest, NotificationsOffInTheMenuAnnounceNothing) {
    now = kuwaitTime(11, 53);
    tickBox();
    fTray().notificationsAction()->trigger();
    EXPECT_FALSE(fTray().notificationsOn());
    now = kuwaitTime(11, 54);
    fTray().tick();
    EXPECT_TRUE(notifier.sent.isEmpty());
    fTray().notificationsAction()->trigger();
    now = kuwaitTime(15, 29);
    fTray().tick();
    EXPECT_EQ(notifier.sent, QStringList{u"Asr 15:29|Al-Fahaheel"_s});
}

// Ticked, closing the main window puts it in the tray: the program goes on,
// "Show Orvanta" brings the window back, "Quit" ends with 0 and the
// remembered settings are written, the menu's Notifications with them.
TEST_F(TrayTest, TickedClosingKeepsTheProgramInTheTrayUntilQuit) {
    tickBox();
    QTest::mouseClick(s().cbRememberSettings, Qt::LeftButton);
    fTray().notificationsAction()->trigger();
    bool runningAfterClose = false;
    bool shownAgain = false;
    bool settingsShown = false;
    const int code = closeMainWindowThen([&] {
        runningAfterClose = !mainWindow()->isVisible() && fTray().icon()->isVisible();
        fTray().showAction()->trigger();
        shownAgain = mainWindow()->isVisible();
        mainWindow()->close();
        s().hide();
        fTray().settingsAction()->trigger();
        settingsShown = s().isVisible();
        fTray().quitAction()->trigger();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(runningAfterClose);
    EXPECT_TRUE(shownAgain);
    EXPECT_TRUE(settingsShown);

    restartSeamed();
    EXPECT_TRUE(s().cbShowInTray->isChecked());
    EXPECT_TRUE(fTray().isOn());
    EXPECT_FALSE(fTray().notificationsOn());
    EXPECT_EQ(userSettings().value(u"settings/showInTray"_s).toBool(), true);
    EXPECT_TRUE(mainWindow()->isVisible()) << "the start is as without the tray";
}

TEST_F(TrayTest, WithoutATrayOrUntickedClosingEndsTheProgramWithZero) {
    trayAvailable = false;
    tickBox();
    EXPECT_FALSE(fTray().keepsProgramRunning());
    EXPECT_EQ(closeMainWindowThen([] {}), 0);

    restartSeamed();
    trayAvailable = true;
    EXPECT_EQ(closeMainWindowThen([] {}), 0);
}

// Without the icon a hidden main window could not come back, nor the
// program end: unticking the box, or the tray going away, shows it again.
TEST_F(TrayTest, AHiddenMainWindowComesBackWhenTheIconGoes) {
    tickBox();
    mainWindow()->close();
    ASSERT_FALSE(mainWindow()->isVisible());
    tickBox();
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_FALSE(fTray().icon()->isVisible());
    EXPECT_EQ(fTray().remainingMs(), -1);

    tickBox();
    mainWindow()->close();
    ASSERT_FALSE(mainWindow()->isVisible());
    trayAvailable = false;
    fTray().tick();
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_FALSE(fTray().icon()->isVisible());
    // A tray that comes (a panel started after the program) gets the icon.
    trayAvailable = true;
    fTray().tick();
    EXPECT_TRUE(fTray().icon()->isVisible());
}

// The About box left open goes to the tray with the main window, and comes
// back with it; one put away stays away.
TEST_F(TrayTest, TheAboutBoxGoesToTheTrayWithTheMainWindow) {
    tickBox();
    aboutBox()->show(); // as at the start, before OK
    mainWindow()->close();
    ASSERT_FALSE(mainWindow()->isVisible());
    EXPECT_FALSE(aboutBox()->isVisible()) << "not alone on the screen";
    fTray().showAction()->trigger();
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_TRUE(aboutBox()->isVisible());

    QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
    mainWindow()->close();
    fTray().showAction()->trigger();
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_FALSE(aboutBox()->isVisible());

    // Unticking the box brings the window back, and the About box with it.
    aboutBox()->show();
    mainWindow()->close();
    EXPECT_FALSE(aboutBox()->isVisible());
    tickBox();
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_TRUE(aboutBox()->isVisible());
}

} // namespace
} // namespace orvanta::testing
