#include "support/program_windows.h"
#include "tray/desktop.h"
#include "tray/tray_fixture.h"
#include "ui/tray/prayer_tray.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QToolTip>
#include <functional>

// The tray on a real X desktop: trayer holds the tray, the icon docks in it
// over XEmbed, and the announcements go over a private session bus to a
// notification service that the test runs.
namespace orvanta::testing {

// What the desktop's notification service is asked, recorded.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString app;
        QString icon;
        QString summary;
        QString body;
        int expireTimeout;
    };
    QList<Call> calls;

public slots:
    uint Notify(const QString& app, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int expireTimeout) {
        Q_UNUSED(replacesId);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        calls.append({app, icon, summary, body, expireTimeout});
        return static_cast<uint>(calls.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

namespace {

using namespace Qt::StringLiterals;

const QString notificationsService = u"org.freedesktop.Notifications"_s;

// Kuwait with the start settings, 31 July 2022: Dhuhr 11:54, Asr 15:29.
QDateTime kuwaitTime(int hour, int minute) {
    return QDateTime(QDate(2022, 7, 31), QTime(hour, minute), Qt::UTC).addSecs(-3 * 3600);
}

// The icon's own window, docked in the tray (Qt's XEmbed tray icon).
QWidget* dockedIcon() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0) {
            return w;
        }
    }
    return nullptr;
}

QWidget* balloon() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qstrcmp(w->metaObject()->className(), "QBalloonTip") == 0 && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

class TrayOnTheDesktop : public TrayDesktopTest {
protected:
    void showInTray() {
        QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
        QTest::mouseClick(settingsWindow()->cbShowInTray, Qt::LeftButton);
        ASSERT_TRUE(settingsWindow()->cbShowInTray->isChecked());
        settingsWindow()->hide();
    }
    // A clock that runs from `start` on.
    static PrayerTray::Clock runningFrom(QDateTime start) {
        auto since = std::make_shared<QElapsedTimer>();
        since->start();
        return [start, since] { return start.addMSecs(since->elapsed()); };
    }
};

TEST_F(TrayOnTheDesktop, TheIconDocksInTheTrayWithTheNextPrayerAsItsToolTip) {
    tray().setClock([] { return kuwaitTime(12, 0); });
    showInTray();
    QSystemTrayIcon* icon = tray().icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    // Docked: trayer runs along the top edge and holds the icon at its right.
    ASSERT_TRUE(waitFor(
        [icon] {
            const QRect g = icon->geometry();
            return !g.isEmpty() && g.top() < 32 && g.right() > 900;
        },
        10000))
        << "geometry " << icon->geometry().x() << "," << icon->geometry().y() << " "
        << icon->geometry().width() << "x" << icon->geometry().height();
    QWidget* docked = dockedIcon();
    ASSERT_NE(docked, nullptr);
    ASSERT_TRUE(waitFor([docked] { return docked->isVisible(); }));

    // The icon is drawn there: more than the tray's plain tint shows.
    const QRect g = icon->geometry();
    QImage shown;
    ASSERT_TRUE(waitFor([&] {
        shown = QGuiApplication::primaryScreen()
                    ->grabWindow(0, g.x(), g.y(), g.width(), g.height())
                    .toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                colours.insert(shown.pixel(x, y));
            }
        }
        return colours.size() > 8;
    }));

    // Hovering shows the tool tip: the next prayer, its time, the time left.
    const QPoint middle(g.width() / 2, g.height() / 2);
    QHelpEvent hover(QEvent::ToolTip, middle, docked->mapToGlobal(middle));
    QCoreApplication::sendEvent(docked, &hover);
    EXPECT_TRUE(waitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), u"Next: Asr 15:29, in 3 h 29 min"_s);

    // A click on the icon shows the "Today" window; a double click brings a
    // hidden main window back.
    mainWindow()->close();
    ASSERT_FALSE(mainWindow()->isVisible());
    QTest::mouseClick(docked, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(waitFor([] {
        QWidget* today = programWindow<QWidget>("fToday");
        return today && today->isVisible();
    }));
    QTest::mouseDClick(docked, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(waitFor([] { return mainWindow()->isVisible(); }));
}

// What a user sees, in a test: the clock just before Dhuhr, the box ticked;
// the tray sleeps until Dhuhr's minute and the announcement reaches the
// desktop's notification service then, not before. (Seconds rather than the
// whole minute before: how long the tray sleeps is the same sum, and each CI
// run would otherwise wait a minute here.) With no service on the bus, the
// icon shows the next one itself.
TEST_F(TrayOnTheDesktop, JustBeforeAPrayerItsAnnouncementArrivesAtItsMinute) {
    QDBusConnection service =
        QDBusConnection::connectToBus(desktop->busAddress(), u"fake-notifications"_s);
    ASSERT_TRUE(service.isConnected());
    FakeNotifications fake;
    ASSERT_TRUE(service.registerObject(u"/org/freedesktop/Notifications"_s, &fake,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(notificationsService));

    QElapsedTimer sinceTicked;
    sinceTicked.start();
    tray().setClock(runningFrom(kuwaitTime(11, 53).addSecs(57)));
    showInTray();
    EXPECT_GT(tray().remainingMs(), 2000) << "asleep until Dhuhr's minute";
    EXPECT_LE(tray().remainingMs(), 3000) << "and no longer";
    ASSERT_TRUE(waitFor([&fake] { return !fake.calls.isEmpty(); }, 65000));
    EXPECT_GE(sinceTicked.elapsed(), 2900) << "not before its minute";
    EXPECT_LT(sinceTicked.elapsed(), 60000) << "within its minute";
    ASSERT_EQ(fake.calls.size(), 1);
    EXPECT_EQ(fake.calls[0].app, u"Orvanta"_s);
    EXPECT_EQ(fake.calls[0].icon, u"orvanta"_s);
    EXPECT_EQ(fake.calls[0].summary, u"Dhuhr 11:54"_s);
    EXPECT_EQ(fake.calls[0].body, u"Al-Fahaheel"_s);
    EXPECT_EQ(fake.calls[0].expireTimeout, -1);
    EXPECT_EQ(balloon(), nullptr);

    service.unregisterService(notificationsService);
    service.unregisterObject(u"/org/freedesktop/Notifications"_s);
    QDBusConnection::disconnectFromBus(u"fake-notifications"_s);
    tray().setClock(runningFrom(kuwaitTime(15, 29).addMSecs(-500)));
    tray().tick();
    ASSERT_TRUE(waitFor([] { return balloon() != nullptr; }, 5000));
    QStringList shown;
    for (const QLabel* label : balloon()->findChildren<QLabel*>()) {
        shown << label->text();
    }
    EXPECT_TRUE(shown.contains(u"Asr 15:29"_s)) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(u"Al-Fahaheel"_s)) << shown.join(u'|').toStdString();
    EXPECT_EQ(fake.calls.size(), 1);
}

TEST_F(TrayOnTheDesktop, TickedClosingKeepsTheProgramAndQuitEndsItWithZero) {
    showInTray();
    ASSERT_TRUE(waitFor([this] { return !tray().icon()->geometry().isEmpty(); }));
    bool running = false;
    const int code = closeMainWindowThen([&] {
        running = !mainWindow()->isVisible() && tray().icon()->isVisible();
        tray().quitAction()->trigger();
    });
    EXPECT_TRUE(running) << "the loop went on after the close";
    EXPECT_EQ(code, 0);
}

// As the login entry starts it: the icon in the tray, no window.
TEST_F(TrayOnTheDesktop, StartedForTheTrayOnlyTheIconShows) {
    endProgram();
    startInTray();
    ASSERT_TRUE(waitFor([this] { return tray().icon() && tray().icon()->isVisible(); }));
    ASSERT_TRUE(waitFor([this] { return !tray().icon()->geometry().isEmpty(); }, 10000));
    QTest::qWait(300);
    EXPECT_FALSE(mainWindow()->isVisible());
    EXPECT_FALSE(aboutBox()->isVisible());
    EXPECT_TRUE(settingsWindow()->cbShowInTray->isChecked());
}

TEST_F(TrayOnTheDesktop, UntickedClosingEndsTheProgramWithZeroBesideATray) {
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    bool stillRunning = false;
    const int code = closeMainWindowThen([&] { stillRunning = true; });
    EXPECT_FALSE(stillRunning);
    EXPECT_EQ(code, 0);
}

} // namespace
} // namespace orvanta::testing

#include "tray_test.moc"
