/*
 * Turns one date and the calculation settings into a finished day: raw hours, their texts, the
 * minutes those texts show, and optional Imsak and congregation times. The date's offset and,
 * where the authority needs it, whether it falls in Ramadan are settled first, because the engine
 * takes both as input. Everything after that derives from the computed hours. Settings persist
 * between calls, so a change must go through setSettings before the next day is asked for.
 */
#include "report/day_times.h"

#include "engine/time_text.h"
#include "report/day_values.h"
#include "report/night.h"
#include "settings/locale_text.h"

#include <cmath>

namespace orvanta {

// Gives an empty text when Fajr has no clock time.
QString imsakText(double fajrHours, int minutesBefore) {
    // From the minute Fajr shows, not from its hours: Imsak stands exactly
    // that many minutes before the time the user reads beside it.
    const std::optional<ClockTime> fajr = clockTimeOf(fajrHours);
    if (!fajr) {
        return {};
    }
    constexpr int day = 24 * 60;
    // The remainder is taken twice because C++ keeps the sign: Fajr at 00:05 less 10 minutes is
    // -5, which becomes 1435, shown as 23:55.
    const int minute = ((fajr->hours * 60 + fajr->minutes - minutesBefore) % day + day) % day;
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

// Throws ConversionError for a slot whose text shows no valid clock minute, so callers that can go
// without one should read `minutes` directly.
int PrayerDay::minuteOf(Slot slot) const {
    if (const std::optional<int>& m = minutes[slot]) {
        return *m;
    }
    throw ConversionError(
        QStringLiteral("'%1' is not a valid time").arg(texts[slot]).toStdString());
}

DayCalculator::DayCalculator(const CalcSettings& settings)
    : settings_(settings), calc_(settings.calculator), hijri_(settings.hijriCorrection) {}

void DayCalculator::setSettings(const CalcSettings& settings) {
    settings_ = settings;
    calc_ = settings.calculator;
    // The Hijri days are replaced only when the correction differs; other changes leave the object
    // in place.
    if (hijri_.correction() != settings.hijriCorrection) {
        hijri_ = HijriDays(settings.hijriCorrection);
    }
}

double DayCalculator::offsetOn(QDate date) {
    return settings_.summerTime ? offsets_.offsetOn(settings_.zoneText, date) : settings_.timeZone;
}

PrayerDay DayCalculator::on(QDate date) {
    PrayerDay day;
    day.date = date;
    day.timeZone = offsetOn(date);
    bool inRamadan = false;
    if (calc_.authority && calc_.authority->ramadanIsha) {
        const std::optional<HijriDate> hijri = hijriOn(date);
        // A date with no Hijri equivalent counts as outside Ramadan.
        inRamadan = hijri && hijri->month == ramadanMonth;
    }
    day.hours = calc_.computeDay(toYmd(date), settings_.latitude, settings_.longitude, day.timeZone,
                                 inRamadan);
    for (std::size_t i = 0; i < slotCount; ++i) {
        const double value = slotValue(day.hours, i);
        const std::string text = timeToText(value); // ASCII
        day.texts[i] = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        // The minute the text shows; a text no clock shows ("24:00") has none.
        if (const std::optional<ClockTime> c = clockTimeOf(value);
            c && c->hours >= 0 && c->hours < 24 && c->minutes >= 0 && c->minutes < 60) {
            day.minutes[i] = c->hours * 60 + c->minutes;
        }
    }
    if (settings_.showImsak) {
        day.imsak = imsakText(day.hours.fajr, settings_.imsakMinutes);
    }
    if (settings_.congregation.show) {
        for (std::size_t p = 0; p < congregationPrayerCount; ++p) {
            const Slot slot = congregationSlots[p];
            const std::optional<int>& shown = day.minutes[slot];
            if (!shown) {
                continue;
            }
            // The engine's hours run past 24 for a call after midnight; the
            // day comes from them, the minute from the text, as the tray
            // takes a call's moment.
            const double hours = slotValue(day.hours, slot);
            // Floor, not truncation, puts negative hours on the day before. With the half minute,
            // 23.995 hours counts as day 1, so a shown minute of 0 becomes 1440, not 0.
            const int days = static_cast<int>(std::floor((hours + 0.5 / 60) / 24));
            const std::optional<int> minute =
                congregationMinute(settings_.congregation, p, date, days * 1440 + *shown);
            if (minute) {
                const int clock = minuteOfDay(*minute);
                // The stored minute keeps its day offset and may lie outside 0 to 1439; only the
                // text uses the minute of the day.
                day.congregationMinutes[p] = minute;
                day.congregationTexts[p] = QStringLiteral("%1:%2")
                                               .arg(clock / 60, 2, 10, QLatin1Char('0'))
                                               .arg(clock % 60, 2, 10, QLatin1Char('0'));
            }
        }
    }
    return day;
}

} // namespace orvanta
