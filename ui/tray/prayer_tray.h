#pragma once

#include "alerts/prayer_schedule.h"
#include "alerts/prayer_watch.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace orvanta {

class DesktopNotifier;
class PrayerSound;

// "Show in Tray": while on, and while the desktop has a tray, an icon whose
// tool tip names the next prayer and whose menu lists today's times, and an
// announcement at each prayer time. The times come from the settings window
// and a copy of the report's engine (ScheduleCalculator), so nothing the
// main window shows or computes changes.
//
// One single-shot timer, armed from the wall clock at each tick for the next
// minute or the next prayer, whichever is sooner: at most a minute asleep,
// so a suspend, a resume or a clock set by hand shows within a minute. Off,
// there is no timer and no icon.
class PrayerTray : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // `mainWindow` is the window the icon brings back.
    PrayerTray(const SettingsView& settings, QWidget& mainWindow, QObject* parent = nullptr);
    ~PrayerTray() override;

    bool isOn() const { return on_; }
    // Whether closing the main window keeps the program running: on, with a
    // tray to come back from.
    bool keepsProgramRunning() const;

    // "Notifications" of the menu.
    bool notificationsOn() const;
    void setNotificationsOn(bool on);

    const PrayerWatch& watch() const { return watch_; }
    // The icon (null until first switched on), its menu and the menu's items.
    QSystemTrayIcon* icon() const { return icon_; }
    QMenu* menu() const { return menu_.get(); }
    const std::vector<QAction*>& timeActions() const { return timeActions_; }
    QAction* todayAction() const { return todayAction_; }
    QAction* showAction() const { return showAction_; }
    QAction* settingsAction() const { return settingsAction_; }
    QAction* notificationsAction() const { return notificationsAction_; }
    QAction* quitAction() const { return quitAction_; }
    // "Stop": ends the sound; enabled while one plays.
    QAction* stopAction() const { return stopAction_; }

    // The sound, reminders and Jumu'ah (the "Sound" page); they act only
    // while the tray is on.
    void setSoundSettings(const SoundSettings& s);
    PrayerSound& sound() { return *sound_; }
    // When the next tick is due, as armed; -1 while off.
    int remainingMs() const { return timer_.isActive() ? timer_.remainingTime() : -1; }

    // Seams for tests: the wall clock, whether the desktop has a tray, and
    // where announcements go (null: the desktop's notification service).
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setTrayAvailable(std::function<bool()> available) { available_ = std::move(available); }
    void setNotifier(Notifier* notifier) { notifier_ = notifier; }

    // How long after a settings change the times are computed again: typing
    // a number changes the settings at every key.
    static constexpr int settleMs = 300;

signals:
    // The menu's "Settings".
    void settingsRequested();
    // The menu's "Month...".
    void monthRequested();
    // A click on the icon, or the menu's "Today".
    void todayRequested();

public slots:
    // The "Show in Tray" box.
    void setOn(bool on);
    // A value of the settings window has changed.
    void settingsChanged();
    // Computes for the clock's now, announces, shows and sleeps again.
    void tick();
    void showMainWindow();

private:
    // Routes the watch's announcements to the notifier of the moment.
    class Relay : public Notifier {
    public:
        explicit Relay(PrayerTray& tray) : tray_(tray) {}
        void notify(const QString& summary, const QString& body) override;

    private:
        PrayerTray& tray_;
    };

    void makeIcon();
    void showStopItem();
    void showTimes();
    void bringBackMainWindow();

    QWidget& main_;
    ScheduleCalculator schedule_;
    Relay relay_{*this};
    PrayerWatch watch_;
    Clock clock_;
    std::function<bool()> available_;
    Notifier* notifier_ = nullptr;
    DesktopNotifier* desktop_ = nullptr;
    bool on_ = false;

    QTimer timer_;
    QTimer settle_;
    std::unique_ptr<QMenu> menu_;
    std::vector<QAction*> timeActions_;
    QAction* todayAction_ = nullptr;
    QAction* showAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* monthAction_ = nullptr;
    QAction* notificationsAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* stopAction_ = nullptr;
    QAction* quitSeparator_ = nullptr;
    PrayerSound* sound_ = nullptr;
    QSystemTrayIcon* icon_ = nullptr;
};

} // namespace orvanta
