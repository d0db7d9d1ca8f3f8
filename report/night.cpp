/*
 * Derives the night's shares and the Dhuha window from a day's shown minutes, and writes minutes
 * as clock text.
 */
#include "report/night.h"

#include <QTime>

#include "report/day_times.h"
#include "settings/locale_text.h"

namespace orvanta {
Night nightFrom(int sunset, int nauticalTwilight) {
    // Sunset 1080 and N.T. 300 give 359 + 300 = 659: half 329, third 219, midnight 1410 (23:30).
    const int night = (minutesPerDay - 1 - sunset) + nauticalTwilight;
    const int half = night / 2;
    const int third = night / 3;
    return {half, third, 2 * half, sunset + half + 1, sunset + third, sunset + 2 * third};
}

Dhuha dhuhaFrom(int sunrise, int dhuhr) {
    return {sunrise + 15, dhuhr - 15};
}

Night nightOf(const PrayerDay& day) {
    // Read in its own statement, because the evaluation order of call arguments is unspecified.
    const int sunset = day.minuteOf(SunsetSlot);
    return nightFrom(sunset, day.minuteOf(NauticalTwilightSlot));
}

Dhuha dhuhaOf(const PrayerDay& day) {
    const int sunrise = day.minuteOf(SunriseSlot);
    return dhuhaFrom(sunrise, day.minuteOf(DhuhrSlot));
}

QString clockText(int minutes, const QLocale& locale) {
    return clockText(minutes, locale, longTimeFormat(locale));
}

QString clockText(int minutes, const QLocale& locale, const QString& longTimeFormat) {
    // Results may pass 1439, and QTime rejects hour 24: 1518 becomes 78, 01:18.
    const int m = minuteOfDay(minutes);
    return locale.toString(QTime(m / 60, m % 60), longTimeFormat);
}

}  // namespace orvanta
