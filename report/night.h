#pragma once

#include <QLocale>
#include <QString>

namespace orvanta {

struct PrayerDay;

inline constexpr int minutesPerDay = 24 * 60;

// A count of minutes wrapped into a day, 0 to 1439: 24:30 is 00:30.
constexpr int minuteOfDay(int minutes) {
    return ((minutes % minutesPerDay) + minutesPerDay) % minutesPerDay;
}

// The report's derived values, in whole minutes from the day's midnight. The
// report works from the times as shown (whole minutes) and on integers: in
// floating-point hours a share of the night comes out a hair short and the
// truncation loses a minute (a third of 9:30 would read 3:09).
struct Night {
    int halfNight;       // half the night, truncated to whole minutes
    int nightThird;      // a third of the night, truncated to whole minutes
    int length;          // twice the half, so always an even number of minutes
    int midnight;        // sunset + half the night + one minute
    int firstThirdEnd;   // sunset + one third
    int secondThirdEnd;  // sunset + two thirds
};

struct Dhuha {
    int start;  // a quarter of an hour after sunrise
    int end;    // a quarter of an hour before Dhuhr
};

// From the clock minutes of sunset and of N.T. (0 to 1439). The evening part
// of the night is counted to 23:59, so the night is one minute shorter than
// from sunset to N.T.
Night nightFrom(int sunsetMinute, int nauticalTwilightMinute);
Dhuha dhuhaFrom(int sunriseMinute, int dhuhrMinute);

// The same of a computed day; a day without one of the two times throws
// ConversionError ("'' is not a valid time"), sunset (sunrise) asked first.
Night nightOf(const PrayerDay& day);
Dhuha dhuhaOf(const PrayerDay& day);

// A time of day or span in minutes as the locale's long time; only the
// time-of-day part shows, so 24:30 reads as 00:30:00.
QString clockText(int minutes, const QLocale& locale);
// The same with the locale's long time format looked up beforehand.
QString clockText(int minutes, const QLocale& locale, const QString& longTimeFormat);

}  // namespace orvanta
