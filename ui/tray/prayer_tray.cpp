#include "ui/tray/prayer_tray.h"

#include "i18n/text_form.h"
#include "report/day_values.h"
#include "ui/retranslate.h"
#include "ui/tray/desktop_notifier.h"
#include "ui/tray/prayer_sound.h"
#include "ui/tray/tray_texts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace orvanta {

PrayerTray::PrayerTray(const SettingsView& settings, QWidget& mainWindow, QObject* parent)
    : QObject(parent), main_(mainWindow), schedule_(settings),
      watch_([this](const QDateTime& now) { return schedule_.compute(now); }, relay_),
      clock_([] { return QDateTime::currentDateTimeUtc(); }),
      available_([] { return QSystemTrayIcon::isSystemTrayAvailable(); }) {
    timer_.setSingleShot(true);
    // A coarse timer may fire a few seconds early or late; the minute of a
    // prayer should not.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PrayerTray::tick);
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &PrayerTray::tick);

    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("trayMenu"));
    menu_->setAccessibleName(ui_texts::trayMenuName);
    for (const Slot slot : scheduleSlots) {
        QAction* time =
            menu_->addAction(ui_texts::trayTimeItem.arg(slotName(slot), ui_texts::trayNoTime));
        // Information, not a command.
        time->setEnabled(false);
        timeActions_.push_back(time);
    }
    menu_->addSeparator();
    todayAction_ = menu_->addAction(ui_texts::todayCaption, this, &PrayerTray::todayRequested);
    showAction_ = menu_->addAction(ui_texts::trayShowCaption, this, &PrayerTray::showMainWindow);
    settingsAction_ =
        menu_->addAction(ui_texts::traySettingsCaption, this, &PrayerTray::settingsRequested);
    monthAction_ = menu_->addAction(ui_texts::trayMonthCaption, this, &PrayerTray::monthRequested);
    monthAction_->setObjectName(QStringLiteral("trayMonth"));
    notificationsAction_ = menu_->addAction(ui_texts::trayNotificationsCaption);
    notificationsAction_->setCheckable(true);
    notificationsAction_->setChecked(true);
    connect(notificationsAction_, &QAction::toggled, this,
            [this](bool on) { watch_.setNotificationsOn(on); });
    sound_ = new PrayerSound(this);
    watch_.setSoundOut(sound_);
    // In the menu while the sound is ticked (or still playing), so that
    // without it the menu is as it was.
    stopAction_ = new QAction(ui_texts::trayStopCaption, this);
    stopAction_->setObjectName(QStringLiteral("trayStop"));
    stopAction_->setEnabled(false);
    connect(stopAction_, &QAction::triggered, sound_, &PrayerSound::stop);
    connect(sound_, &PrayerSound::playingChanged, this, [this](bool playing) {
        stopAction_->setEnabled(playing);
        showStopItem();
    });
    // A fault of the sound is told once, where the announcements go: the
    // tray goes on, and no box waits for a person who is away.
    connect(sound_, &PrayerSound::problem, this,
            [this](const QString& message) { relay_.notify(ui_texts::soundProblemSummary, message); });
    quitSeparator_ = menu_->addSeparator();
    // The event loop ends; what the program keeps at its end is kept as after
    // closing the main window.
    quitAction_ = menu_->addAction(ui_texts::trayQuitCaption, qApp, &QCoreApplication::quit,
                                   Qt::QueuedConnection);
    // The menu's items in the language of the moment; the times' items are
    // written afresh at each tick.
    retranslate(this, [this, first = true]() mutable {
        menu_->setAccessibleName(ui_texts::trayMenuName);
        todayAction_->setText(ui_texts::todayCaption);
        showAction_->setText(ui_texts::trayShowCaption);
        settingsAction_->setText(ui_texts::traySettingsCaption);
        monthAction_->setText(ui_texts::trayMonthCaption);
        notificationsAction_->setText(ui_texts::trayNotificationsCaption);
        stopAction_->setText(ui_texts::trayStopCaption);
        quitAction_->setText(ui_texts::trayQuitCaption);
        if (!first) {
            tick();
        }
        first = false;
    });
}

PrayerTray::~PrayerTray() {
    // Silent before anything it tells goes.
    sound_->disconnect(this);
    delete sound_;
    watch_.setSoundOut(nullptr);
    // Before its menu, which it shows.
    delete icon_;
}

bool PrayerTray::keepsProgramRunning() const {
    return on_ && available_();
}

bool PrayerTray::notificationsOn() const {
    return notificationsAction_->isChecked();
}

void PrayerTray::setNotificationsOn(bool on) {
    notificationsAction_->setChecked(on);
}

void PrayerTray::makeIcon() {
    if (icon_) {
        return;
    }
    // Made at the first need only: asking whether the desktop's tray speaks
    // D-Bus is a call on the session bus.
    icon_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
    icon_->setObjectName(QStringLiteral("trayIcon"));
    icon_->setContextMenu(menu_.get());
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A click for the glance, a double click for the whole program.
                if (reason == QSystemTrayIcon::Trigger) {
                    emit todayRequested();
                } else if (reason == QSystemTrayIcon::DoubleClick) {
                    showMainWindow();
                }
            });
    desktop_ = new DesktopNotifier([this] { return icon_; }, this);
    desktop_->setStopAction([this] { return watch_.soundSettings().soundOn; },
                            [this] { sound_->stop(); });
}

void PrayerTray::setOn(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    if (on) {
        makeIcon();
        // Times already past are not announced; this minute's still is.
        watch_.start(clock_());
        tick();
        return;
    }
    timer_.stop();
    settle_.stop();
    sound_->stop();
    if (icon_) {
        icon_->hide();
    }
    bringBackMainWindow();
}

void PrayerTray::showStopItem() {
    const bool shown = menu_->actions().contains(stopAction_);
    const bool wanted = watch_.soundSettings().soundOn || sound_->isPlaying();
    if (wanted && !shown) {
        menu_->insertAction(quitSeparator_, stopAction_);
    } else if (!wanted && shown) {
        menu_->removeAction(stopAction_);
    }
}

void PrayerTray::setSoundSettings(const SoundSettings& s) {
    watch_.setSoundSettings(s);
    showStopItem();
    // A reminder's minute may now come before the armed tick.
    settingsChanged();
}

void PrayerTray::settingsChanged() {
    if (on_) {
        settle_.start();
    }
}

void PrayerTray::tick() {
    if (!on_) {
        return;
    }
    settle_.stop();
    const QDateTime now = clock_();
    watch_.tick(now);
    // The tray may come (a desktop that starts its panel after us) or go.
    if (available_()) {
        icon_->setToolTip(watch_.toolTip());
        showTimes();
        icon_->show();
    } else {
        icon_->hide();
        bringBackMainWindow();
    }
    timer_.start(static_cast<int>(watch_.untilNextTick(now).count()));
}

void PrayerTray::showTimes() {
    std::vector<PrayerEvent> rows;
    if (const std::optional<PrayerSchedule>& schedule = watch_.schedule()) {
        rows = schedule->todays();
    }
    for (std::size_t i = 0; i < timeActions_.size(); ++i) {
        const QString time = i < rows.size() && !rows[i].text.isEmpty()
                                 ? textForm().time(rows[i].text)
                                 : ui_texts::trayNoTime;
        const QString text = ui_texts::trayTimeItem.arg(slotName(scheduleSlots[i]), time);
        // Unchanged most minutes; a D-Bus tray sends every change on.
        if (timeActions_[i]->text() != text) {
            timeActions_[i]->setText(text);
        }
    }
}

void PrayerTray::showMainWindow() {
    if (main_.isMinimized()) {
        main_.setWindowState(main_.windowState() & ~Qt::WindowMinimized);
    }
    main_.show();
    main_.raise();
    main_.activateWindow();
}

void PrayerTray::bringBackMainWindow() {
    // Without the icon there is no way back to a hidden main window, and no
    // way to end the program.
    if (main_.isHidden()) {
        showMainWindow();
    }
}

void PrayerTray::Relay::notify(const QString& summary, const QString& body) {
    if (tray_.notifier_) {
        tray_.notifier_->notify(summary, body);
    } else if (tray_.desktop_) {
        tray_.desktop_->notify(summary, body);
    }
}

} // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_prayer_tray.cpp"
