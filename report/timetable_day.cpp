/*
 * Builds the row that a timetable's text and data forms share, and names that row's columns. The
 * time cells, their names and the congregation lookup all go through timetableSlots by index, so
 * reordering that table moves the three together. Midnight has no slot there: it comes from the
 * day's night and takes the last column.
 */
#include "report/timetable_day.h"

#include "engine/prayer_calculator.h"
#include "report/day_times.h"
#include "report/day_values.h"
#include "report/named_times.h"
#include "report/night.h"
#include "report/report_texts.h"
#include "settings/locale_text.h"

#include <algorithm>

namespace orvanta {

// A shorter list would still compile, its missing entries zero, so change it together with
// timetableTimeCount.
const std::array<std::size_t, timetableTimeCount> timetableSlots{
    NauticalTwilightSlot, CivilTwilightSlot, FajrSlot, SunriseSlot, DhuhrSlot, AsrSlot,
    SunsetSlot,           MaghribSlot,       IshaSlot};

bool TimetableDay::missesATime() const {
    return !hasMidnight() ||
           std::any_of(times.begin(), times.end(), [](const QString& t) { return t.isEmpty(); });
}

QStringList timetableColumnNames(bool congregation, bool translated) {
    QStringList names;
    for (std::size_t i = 0; i < timetableTimeCount; ++i) {
        names << (translated ? slotName(timetableSlots[i]) : englishSlotName(timetableSlots[i]));
        // Tests whether there is a value, not what it is: a congregation index of 0 would count
        // too.
        if (congregation && congregationAfter(i)) {
            names << texts::congregationColumn;
        }
    }
    names << (translated ? texts::midnight.toString() : texts::midnight.english());
    return names;
}

QStringList timetableColumnHeaders(bool hijriColumn, bool imsakColumn, bool congregationColumns) {
    QStringList names{texts::dateColumn};
    if (hijriColumn) {
        names << texts::hijriColumn;
    }
    if (imsakColumn) {
        names << texts::imsak;
    }
    // With every option on this makes 18 names: date, Hijri, Imsak, nine times, five congregations
    // and Midnight.
    return names + timetableColumnNames(congregationColumns);
}

TimetableDay timetableDayOf(const PrayerDay& computed) {
    TimetableDay day;
    day.date = computed.date;
    day.timeZone = computed.timeZone;
    day.imsak = computed.imsak;
    day.congregation = computed.congregationTexts;
    for (std::size_t i = 0; i < timetableTimeCount; ++i) {
        day.times[i] = computed.texts[timetableSlots[i]];
    }
    try {
        // Assigned only when nightOf returns; after a throw the -1 stays, which hasMidnight()
        // reads as no night.
        day.midnightMinutes = nightOf(computed).midnight;
    } catch (const ConversionError&) {
        // No night that day: its cell stays empty, and the summary says so.
    }
    return day;
}

std::optional<std::size_t> congregationAfter(std::size_t timeIndex) {
    // Index 9, Midnight's column, ends here; index 2 is Fajr's and gives CongregationFajr.
    if (timeIndex >= timetableTimeCount) {
        return std::nullopt;
    }
    switch (timetableSlots[timeIndex]) {
    case FajrSlot:
        return CongregationFajr;
    case DhuhrSlot:
        return CongregationDhuhr;
    case AsrSlot:
        return CongregationAsr;
    case MaghribSlot:
        return CongregationMaghrib;
    case IshaSlot:
        return CongregationIsha;
    default:
        return std::nullopt;
    }
}

} // namespace orvanta
