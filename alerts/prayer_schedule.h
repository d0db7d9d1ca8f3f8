#pragma once

#include "engine/prayer_calculator.h"
#include "report/day_times.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <array>
#include <vector>

namespace orvanta {

class SettingsView;

// The rows the tray shows of a day: the five prayers and sunrise.
inline constexpr std::array<Slot, 6> scheduleSlots{FajrSlot, SunriseSlot, DhuhrSlot,
                                                   AsrSlot,  MaghribSlot, IshaSlot};

// One time of one day at the place.
struct PrayerEvent {
    Slot slot = FajrSlot;
    QString name; // as the report names it: "Fajr", "Sunrise", ...
    QString text; // "HH:MM" as the report shows it; empty when there is none that day
    QDate date;   // the place's date it belongs to
    // The moment, in UTC; invalid when there is none. The text is a clock
    // time at the place, and its moment is the same for a computer whose
    // clock is set to any other zone.
    QDateTime at;

    // With "Show Congregation Times", the prayer's congregation ("HH:MM", a
    // Friday's Dhuhr at Jumu'ah's) and its moment in UTC; empty and invalid
    // otherwise.
    QString congregationText;
    QDateTime congregationAt;

    bool exists() const { return at.isValid(); }
    // Fajr, Dhuhr, Asr, Maghrib and Isha: the times that are announced.
    bool isPrayer() const { return slot != SunriseSlot; }
};

// The two moments of a day's fast: the end of the pre-dawn meal (Imsak with
// "Show Imsak", else Fajr) and the breaking of the fast (Maghrib).
struct FastMark {
    enum Kind { SuhurEnds, Iftar };
    Kind kind = SuhurEnds;
    QDate date;   // the place's date it belongs to
    QString text; // "HH:MM" as the report shows it
    QDateTime at; // the moment, in UTC
    // Whether `date` is a day of Ramadan by the corrected Hijri date.
    bool ramadan = false;
};

// The times of the day before, the day of and the day after a moment, at the
// place of the settings: enough for the next prayer from any moment of the
// place's day, also after a late Isha of the day before or the last Isha of
// the day.
struct PrayerSchedule {
    QDate today;                     // the place's date at the moment it was computed for
    QString place;                   // the city, or the country when no city is set
    std::vector<PrayerEvent> events; // by day, each day in the order of scheduleSlots
    // With "Show Hijri Date", today's Hijri date ("1 Ramadan 1447"); else empty.
    QString hijri;
    // Each day's fast marks that exist, whether or not the day is in Ramadan,
    // in the order of their moments: what comes next decides which line a
    // countdown shows, so the night before 1 Ramadan counts down to its
    // Suhur and the evening of its last day to nothing.
    std::vector<FastMark> fasts;
    // "Show Imsak": the SuhurEnds marks are Imsak's.
    bool imsak = false;
    // "Show Congregation Times": the prayers carry their congregations.
    bool congregation = false;
    // The congregation reminder's minutes before each congregation; 0 with
    // "Show Congregation Times" off or no reminder set.
    int congregationRemindMinutes = 0;

    // The rows of `today`, in the order of scheduleSlots.
    std::vector<PrayerEvent> todays() const;
    // The first prayer (not sunrise) that exists and comes after `now`, or
    // null when none of these days has one.
    const PrayerEvent* nextPrayer(const QDateTime& now) const;
    // The latest time (sunrise included) that has come by `now`, or null
    // where none of these days has one.
    const PrayerEvent* latestBegun(const QDateTime& now) const;
    // The prayer whose time it is at `now`: the latest that has begun, unless
    // its time has ended (Fajr's at sunrise); null where none has.
    const PrayerEvent* currentPrayer(const QDateTime& now) const;
    // The next fast mark after `now` when it belongs to a day of Ramadan:
    // before Suhur ends, or before Iftar; else null.
    const FastMark* ramadanMark(const QDateTime& now) const;
    // Today's Imsak, with "Show Imsak" on a day that has Fajr; else null.
    const FastMark* todaysImsak() const;
};

// The schedule from the same reading of the settings and the same times for
// a date as the report's, without touching either: it reads the settings
// window through its view.
class ScheduleCalculator {
public:
    explicit ScheduleCalculator(const SettingsView& settings, QLocale locale = QLocale());

    // Throws what reading the settings throws (ConversionError, RangeError,
    // UnknownZoneError); shows nothing.
    PrayerSchedule compute(const QDateTime& now);

private:
    const SettingsView& settings_;
    QLocale locale_;
    // Kept from tick to tick, so that the zone is looked up once.
    DayCalculator days_;
};

} // namespace orvanta
