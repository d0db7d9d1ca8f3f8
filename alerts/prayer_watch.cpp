/*
 * Keeps the tool tip and the next prayer current and sends out announcements, reminders and their
 * sounds as their moments pass. The caller calls start once to set the handled moment, then tick,
 * then sleeps for untilNextTick and ticks again. Each tick replaces the schedule, announces what
 * lies between the handled moment and now, and builds the tool tip from the same schedule. Without
 * start, ticks still refresh the tool tip but announce nothing.
 */
#include "alerts/prayer_watch.h"

#include "alerts/alert_texts.h"
#include "i18n/text_form.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace orvanta {
namespace {

constexpr qint64 minuteMs = 60000;

// The start of the clock's minute that holds `t`.
QDateTime minuteStart(const QDateTime& t) {
    const qint64 ms = t.toMSecsSinceEpoch();
    // The remainder of a negative number is negative in C++, so it is shifted into 0 to 59999. For
    // -1 ms this gives 59999, and the minute starts at -60000.
    const qint64 intoMinute = ((ms % minuteMs) + minuteMs) % minuteMs;
    return QDateTime::fromMSecsSinceEpoch(ms - intoMinute, Qt::UTC);
}

} // namespace

PrayerWatch::PrayerWatch(Compute compute, Notifier& notifier)
    : compute_(std::move(compute)), notifier_(notifier) {}

void PrayerWatch::start(const QDateTime& now) {
    // Just before the minute began, so that a prayer of this very minute is
    // still to come; never back, so that starting again repeats nothing.
    const QDateTime from = minuteStart(now).addMSecs(-1);
    // Started at 12:00:30, the handled moment becomes 11:59:59.999, so a prayer at 12:00:00 still
    // passes the strict comparison in announceDue.
    if (!handledUntil_.isValid() || from > handledUntil_) {
        handledUntil_ = from;
    }
}

void PrayerWatch::tick(const QDateTime& now) {
    try {
        schedule_ = compute_(now);
    } catch (const std::exception& e) {
        // Typing a number passes through texts that are none; the tray says
        // why it shows no times, and the settings window is where to mend it.
        schedule_.reset();
        next_.reset();
        toolTip_ = texts::trayCannotCompute.arg(QString::fromUtf8(e.what()));
        // Time spent with unreadable settings counts as handled, so mending them brings no late
        // announcements for it.
        if (handledUntil_.isValid() && now > handledUntil_) {
            handledUntil_ = now;
        }
        return;
    }
    announceDue(now);
    const PrayerEvent* next = schedule_->nextPrayer(now);
    // A copy is kept because the pointer leads into schedule_, whose events the next tick
    // replaces.
    next_ = next ? std::optional<PrayerEvent>(*next) : std::nullopt;
    const TextForm& form = textForm();
    toolTip_ =
        next_ ? texts::trayNext.arg(next_->name, form.time(next_->text), timeLeft(now, next_->at))
              : texts::trayNoNextPrayer;
    if (const FastMark* fast = schedule_->ramadanMark(now)) {
        toolTip_ += QLatin1Char('\n') + alerts::fastLine(*fast, timeLeft(now, fast->at));
    }
    if (!schedule_->hijri.isEmpty()) {
        // Both values go in with one arg call, so a percent sign in the tool tip is not taken for
        // a placeholder.
        toolTip_ = texts::trayWithHijri.arg(schedule_->hijri, toolTip_);
    }
    toolTip_ = form.digits(toolTip_);
}

void PrayerWatch::announceDue(const QDateTime& now) {
    if (!handledUntil_.isValid() || now <= handledUntil_) {
        return;
    }
    const PrayerEvent* latest = nullptr;
    for (const PrayerEvent& e : schedule_->events) {
        // The window excludes its start and includes its end, so consecutive ticks neither miss a
        // moment nor take one twice.
        if (e.isPrayer() && e.exists() && e.at > handledUntil_ && e.at <= now &&
            (!latest || e.at > latest->at)) {
            latest = &e;
        }
    }
    // Reminders by the same rule, apart from the prayers: a reminder and a
    // prayer may share a minute (Maghrib and Isha's reminder).
    std::optional<Reminder> reminder;
    const auto consider = [&](const std::optional<Reminder>& r) {
        // On equal moments the first one considered stays. Events come before fast marks, so a
        // Maghrib reminder wins over an Iftar reminder due at the same time.
        if (r && r->at > handledUntil_ && r->at <= now && (!reminder || r->at > reminder->at)) {
            reminder = r;
        }
    };
    for (const PrayerEvent& e : schedule_->events) {
        consider(alerts::reminderOf(e, sound_));
        consider(alerts::congregationReminderOf(e, schedule_->congregationRemindMinutes));
    }
    for (const FastMark& m : schedule_->fasts) {
        consider(alerts::reminderOf(m, sound_));
    }
    // Moved on before the age checks and whether or not notifications are on, so what is too old
    // or muted now is not brought up by a later tick.
    handledUntil_ = now;
    const qint64 graceMs = std::chrono::milliseconds(grace).count();
    // The limit is strict: a reminder 119 seconds old still goes out, one of 120 seconds does not.
    if (reminder && notificationsOn_ && reminder->at.msecsTo(now) < graceMs) {
        notifier_.notify(alerts::reminderSummary(*reminder, sound_), schedule_->place);
        if (const std::optional<SoundCue> tone = alerts::reminderTone(*reminder, sound_);
            tone && soundOut_) {
            soundOut_->play(*tone);
        }
    }
    if (latest && notificationsOn_ && latest->at.msecsTo(now) < graceMs) {
        notifier_.notify(announcement(*latest, sound_), schedule_->place);
        if (const std::optional<SoundCue> cue = alerts::prayerSound(*latest, sound_);
            cue && soundOut_) {
            soundOut_->play(*cue);
        }
    }
}

std::chrono::milliseconds PrayerWatch::untilNextTick(const QDateTime& now) const {
    const qint64 ms = now.toMSecsSinceEpoch();
    // At 12:00:20 this gives 40000 ms; exactly on the minute it gives a full 60000, not zero.
    qint64 wait = minuteMs - (((ms % minuteMs) + minuteMs) % minuteMs);
    // Without a schedule only the minute counts, so the settings are tried again at the next one.
    if (schedule_) {
        for (const PrayerEvent& e : schedule_->events) {
            if (e.isPrayer() && e.exists() && e.at > now) {
                wait = std::min(wait, now.msecsTo(e.at));
            }
            // Reminders are built by the same functions as in announceDue, so the wake-up falls on
            // the very moment that tick will compare.
            for (const std::optional<Reminder>& r :
                 {alerts::reminderOf(e, sound_),
                  alerts::congregationReminderOf(e, schedule_->congregationRemindMinutes)}) {
                if (r && r->at > now) {
                    wait = std::min(wait, now.msecsTo(r->at));
                }
            }
        }
        for (const FastMark& m : schedule_->fasts) {
            if (const std::optional<Reminder> r = alerts::reminderOf(m, sound_); r && r->at > now) {
                wait = std::min(wait, now.msecsTo(r->at));
            }
        }
    }
    // At least 1 ms, so that a caller's timer never gets a zero or negative wait.
    return std::chrono::milliseconds(std::clamp<qint64>(wait, 1, longestWait.count()));
}

QString PrayerWatch::announcement(const PrayerEvent& e) {
    return textForm().digits(texts::announcementSummary.arg(e.name, textForm().time(e.text)));
}

QString PrayerWatch::announcement(const PrayerEvent& e, const SoundSettings& s) {
    return textForm().digits(
        texts::announcementSummary.arg(alerts::prayerName(e, s), textForm().time(e.text)));
}

QString PrayerWatch::timeLeft(const QDateTime& now, const QDateTime& at) {
    // Rounds up: 71 minutes and 1 second count as 72, shown as "1 h 12 min". A moment already past
    // gives 0 minutes.
    const qint64 minutes = std::max<qint64>(0, (now.msecsTo(at) + minuteMs - 1) / minuteMs);
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (hours == 0) {
        return texts::trayMinutesLeft.arg(rest);
    }
    return rest == 0 ? texts::trayHoursLeft.arg(hours)
                     : texts::trayHoursMinutesLeft.arg(hours).arg(rest);
}

} // namespace orvanta
