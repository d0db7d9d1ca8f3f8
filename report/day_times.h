#pragma once

#include "calendar/hijri_date.h"
#include "calendar/zone_offset.h"
#include "engine/prayer_calculator.h"
#include "settings/calc_settings.h"
#include "settings/congregation.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace orvanta {

// One day's times at the place, in numbers and as every surface shows them.
struct PrayerDay {
    QDate date;
    // The offset the day was computed with, in hours east of UTC: with summer
    // time the zone's at the date's noon.
    double timeZone = 0.0;
    // The engine's hours, not wrapped into the day.
    DayTimes hours{};
    // "HH:MM" of each slot, empty where the day has no such time.
    std::array<QString, slotCount> texts;
    // The clock minute (0 to 1439) each text shows, where it is a clock time.
    std::array<std::optional<int>, slotCount> minutes;
    // With "Show Imsak", "HH:MM" of the settings' minutes before Fajr as its
    // text shows it (adjustments and rounding included); empty with the
    // option off or on a day without Fajr.
    QString imsak;
    // With "Show Congregation Times", each prayer's congregation (Fajr,
    // Dhuhr, Asr, Maghrib, Isha: CongregationPrayer order), Friday's Dhuhr
    // at Jumu'ah's, as congregationMinute() gives it from the call as its
    // text shows it (adjustments and rounding included): minutes from the
    // start of this day, 1440 or more past midnight, and its "HH:MM" on the
    // clock. Nothing (empty) with the option off or where the day has no
    // call. Every surface that shows a congregation takes it from here.
    std::array<std::optional<int>, congregationPrayerCount> congregationMinutes;
    std::array<QString, congregationPrayerCount> congregationTexts;

    // The minute of a slot; throws ConversionError ("'' is not a valid
    // time") where the day has none.
    int minuteOf(Slot slot) const;
};

// "HH:MM" of the clock minute `minutesBefore` minutes before the one a Fajr of
// `fajrHours` shows, wrapped into the day; empty where Fajr has no time.
QString imsakText(double fajrHours, int minutesBefore);

// The slot of each congregation column's prayer, in CongregationPrayer order.
inline constexpr std::array<Slot, congregationPrayerCount> congregationSlots{
    FajrSlot, DhuhrSlot, AsrSlot, MaghribSlot, IshaSlot};

// The times for a date, as the report and the tray both take them: from one
// reading of the settings, each date with its own offset (summer time) and,
// for the Ramadan Isha, its own Hijri month. The zone and the calendar are
// asked as rarely as a run of dates allows.
class DayCalculator {
public:
    explicit DayCalculator(const CalcSettings& settings = {});

    // Another reading of the settings; what was learnt of the zone is kept.
    void setSettings(const CalcSettings& settings);
    const CalcSettings& settings() const { return settings_; }

    // Throws UnknownZoneError with summer time and a zone text that names no zone.
    PrayerDay on(QDate date);
    // The offset of a date: the time zone, or with summer time the zone's.
    double offsetOn(QDate date);
    // The Hijri date of a date, with the settings' correction.
    std::optional<HijriDate> hijriOn(QDate date) { return hijri_.on(date); }

private:
    CalcSettings settings_;
    PrayerCalculator calc_;
    ZoneOffsets offsets_;
    HijriDays hijri_;
};

} // namespace orvanta
