#pragma once

#include "alerts/prayer_alerts.h"
#include "alerts/prayer_schedule.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace orvanta {

// Where an announcement goes: the desktop's notification service in the
// program, a recorder in tests.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void notify(const QString& summary, const QString& body) = 0;
};

// The next prayer and the announcement of each prayer time, over a clock that
// the caller reads: every call takes the moment it is about, so nothing here
// waits or reads a clock of its own.
//
// The schedule is computed afresh at every tick, from the settings as they
// are then and the moment given, so a new day, a changed setting or a clock
// that jumped need no bookkeeping; it costs a settings snapshot and three days
// of the engine, once a minute.
//
// Announcements: a tick announces the prayers whose moment has come since the
// previous tick, at most one: the latest of them, and only while its moment
// is less than `grace` ago. So a prayer is announced during its minute (the
// caller wakes at the minute), a wake-up just after a resume still announces
// the prayer that fell in the last moments, and a clock that jumps forward
// across several prayers (suspend, a clock set forward) brings no burst of
// stale ones. What has been announced or passed over stays so: the watch
// keeps the latest moment it has handled and never goes back from it, so a
// clock set back repeats nothing. Prayers whose minute ended before `start`
// are never announced.
class PrayerWatch {
public:
    using Compute = std::function<PrayerSchedule(const QDateTime& now)>;

    static constexpr std::chrono::minutes grace{2};
    // The longest wait between two ticks: the tool tip counts minutes.
    static constexpr std::chrono::milliseconds longestWait{60000};

    // `compute` may throw: with a setting that cannot be read the watch shows
    // the reason in its tool tip, silently, and announces nothing.
    PrayerWatch(Compute compute, Notifier& notifier);

    // Starts announcing from `now` on; a prayer whose minute is `now`'s is
    // still announced at the next tick.
    void start(const QDateTime& now);
    // Computes for `now` and announces what has come due.
    void tick(const QDateTime& now);
    // How long from `now` until the next tick: the next minute of the clock
    // or the next moment of a prayer, whichever comes first.
    std::chrono::milliseconds untilNextTick(const QDateTime& now) const;

    void setNotificationsOn(bool on) { notificationsOn_ = on; }

    // The sounds, reminders and Jumu'ah, and where sounds go (null: none).
    // A reminder follows the same rule as an announcement: in its minute,
    // at most the latest fresh one per tick, never again after a clock set
    // back. "Notifications" off silences sounds and reminders too.
    void setSoundSettings(const SoundSettings& s) { sound_ = s; }
    const SoundSettings& soundSettings() const { return sound_; }
    void setSoundOut(SoundOut* out) { soundOut_ = out; }
    bool notificationsOn() const { return notificationsOn_; }

    // As of the latest tick: the schedule, or nothing when the settings could
    // not be read; the next prayer; the tool tip text.
    const std::optional<PrayerSchedule>& schedule() const { return schedule_; }
    std::optional<PrayerEvent> nextPrayer() const { return next_; }
    const QString& toolTip() const { return toolTip_; }

    // "Asr 14:33": the summary of an announcement.
    static QString announcement(const PrayerEvent& e);
    // The same, with Friday's Dhuhr named as the settings say.
    static QString announcement(const PrayerEvent& e, const SoundSettings& s);
    // "1 h 12 min": whole minutes from `now` to `at`, counting a begun minute.
    static QString timeLeft(const QDateTime& now, const QDateTime& at);

private:
    void announceDue(const QDateTime& now);

    Compute compute_;
    Notifier& notifier_;
    bool notificationsOn_ = true;
    SoundSettings sound_;
    SoundOut* soundOut_ = nullptr;
    // Every prayer at or before this moment has been announced or passed
    // over; invalid until start.
    QDateTime handledUntil_;
    std::optional<PrayerSchedule> schedule_;
    std::optional<PrayerEvent> next_;
    QString toolTip_;
};

} // namespace orvanta
