#pragma once

#include "alerts/prayer_schedule.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace orvanta {

// What the "Today" window shows at one moment, worked out from a schedule and
// that moment alone, so that every instant can be tried without a clock.
struct TodayGlance {
    enum class State { Passed, Current, Coming };
    struct Row {
        QString name; // "Imsak", "Fajr", "Sunrise", ...
        QString time; // "HH:MM"; "--:--" where the day has none
        State state = State::Coming;
        // With "Show Congregation Times", a prayer's congregation ("HH:MM");
        // else, and for Imsak and Sunrise, empty.
        QString congregation;
    };

    QString place;
    QString hijri;   // with "Show Hijri Date"; else empty
    QString current; // "Now: Asr", "Now: after sunrise", ...
    QString next;    // "Next: Maghrib 17:42", or that none is coming
    // The time left to the next prayer ("1:23"; "0:04:35" in its last
    // minutes); empty when none is coming.
    QString countdown;
    // On the days of Ramadan: "Suhur ends in 3:12" or "Iftar in 0:45".
    QString ramadan;
    // Today's Imsak (with "Show Imsak") and the six times, in the day's order.
    std::vector<Row> rows;
    // "Show Congregation Times": the rows have a congregation column.
    bool congregation = false;
};

// How many seconds before a time the countdown shows its seconds.
inline constexpr qint64 countdownSecondsFrom = 10 * 60;

// The time left from `now` to `at`, "h:mm" counting a begun minute as the
// tray's tool tip does, and "h:mm:ss" in the last countdownSecondsFrom
// seconds, where a begun second counts; never below zero.
QString countdownText(const QDateTime& now, const QDateTime& at);

// The glance's times and numbers in the digits and on the clock of the
// moment (textForm()); glanceAt gives it so.
TodayGlance shown(TodayGlance glance);

// The glance at `now` over a schedule computed for a moment of the same
// minute (or close to it).
TodayGlance glanceAt(const PrayerSchedule& schedule, const QDateTime& now);

} // namespace orvanta
