#pragma once

#include "i18n/tr_text.h"

#include <QString>
#include <QStringList>
#include <array>

// Every fixed text of the single-day report and the timetable, in one place.
namespace orvanta::texts {

inline constexpr TrText calcError = ORVANTA_TR(
    "Report", "DB Error (0)\nUnable to read data from DB, make sure the query is meaningful!\n");
// The engine's names of the day's times as the translations know them
// (slotName reads them by the engine's text). N.T. and C.T. stay as they are
// in every language: the report's legends explain them.
inline constexpr std::array<TrText, 7> slotTexts{
    ORVANTA_TR("Prayers", "Fajr"),   ORVANTA_TR("Prayers", "Sunrise"),
    ORVANTA_TR("Prayers", "Dhuhr"),  ORVANTA_TR("Prayers", "Asr"),
    ORVANTA_TR("Prayers", "Sunset"), ORVANTA_TR("Prayers", "Maghrib"),
    ORVANTA_TR("Prayers", "Isha"),
};
// The month view's and the printed month's first column.
inline constexpr TrText dateColumn = ORVANTA_TR("Report", "Date");
inline constexpr TrText midnight = ORVANTA_TR("Report", "Midnight");
inline const QString nameSeparator = QStringLiteral("\t: \t");
inline const QString rule143(143, QLatin1Char('-'));
inline const QString rule82(82, QLatin1Char('-'));

inline constexpr TrText highLatLine = ORVANTA_TR("Report", "High Lat. method: ");
inline constexpr TrText asrLine = ORVANTA_TR("Report", "Asr method: ");
inline constexpr TrText methodLine = ORVANTA_TR("Report", "Calculation method: ");
// Under the method line, only when some adjustment is set: "Adjustments:
// Fajr +2, Isha -1 minutes".
inline constexpr TrText adjustmentsLine = ORVANTA_TR("Report", "Adjustments: %1 minutes");
inline const QString adjustmentsSeparator = QStringLiteral(", ");
// Under those, only when the method takes Sunrise, Sunset and Maghrib at the
// place's elevation: "Elevation: 1648 m".
inline constexpr TrText elevationLine = ORVANTA_TR("Report", "Elevation: %1 m");

// Title: "Prayer times for date <d> using timezone <tz> and Latitude <lat> and
// Longitude <lon> for the city of <city> in the country of <country>".
inline constexpr TrText titleDay = ORVANTA_TR("Report", "Prayer times for date ");
inline constexpr TrText titleDates = ORVANTA_TR("Report", "Prayer times for dates from ");
inline constexpr TrText titleTo = ORVANTA_TR("Report", " to ");
inline constexpr TrText titleZone = ORVANTA_TR("Report", " using timezone ");
// Between the offsets of a timetable that crosses a change of summer time.
inline const QString titleZoneSeparator = QStringLiteral(", ");
// With summer time, after the offsets: %1 the zone they come from.
inline const QString titleZoneName = QStringLiteral(" (%1)");
inline constexpr TrText titleLatitude = ORVANTA_TR("Report", " and Latitude ");
inline constexpr TrText titleLongitude = ORVANTA_TR("Report", " and Longitude ");
inline constexpr TrText titleCity = ORVANTA_TR("Report", " for the city of ");
inline constexpr TrText titleCountry = ORVANTA_TR("Report", " in the country of ");
// "Show Hijri Date": after a date of the title, %1 its Hijri date.
inline const QString titleHijri = QStringLiteral(" (%1)");
// The single-day report's Hijri date, beside the night's lines.
inline constexpr TrText hijriLine = ORVANTA_TR("Report", "Hijri date: ");
inline const QString hijriLineAr = QStringLiteral("التاريخ الهجري: ");
// The timetable's column after the date, one field as in the rows: the memo
// makes that column as wide as the longest Hijri date.
inline constexpr TrText hijriColumn = ORVANTA_TR("Report", "Hijri");
// "Show Imsak": the single-day report's row above Fajr, and the timetable's
// column after the date columns.
inline constexpr TrText imsak = ORVANTA_TR("Report", "Imsak");
// "Show Congregation Times": the timetable's column after each prayer's
// time, as wide as a time so that the memo's uniform stops hold it.
inline constexpr TrText congregationColumn = ORVANTA_TR("Report", "Iqama");

inline constexpr TrText nightLength = ORVANTA_TR("Report", "Length of the night: ");
inline const QString nightLengthAr = QStringLiteral(" مدة الليل");
inline constexpr TrText firstThird = ORVANTA_TR("Report", "First third of the night ends at: ");
inline const QString firstThirdAr = QStringLiteral(" ثلث الليل الاول ينتهي عند الساعة");
inline constexpr TrText secondThird = ORVANTA_TR("Report", "Second third of the night ends at: ");
inline const QString secondThirdAr = QStringLiteral(" ثلث الليل الثاني ينتهي عند الساعة");
inline constexpr TrText thirdLength = ORVANTA_TR("Report", "Length of third of the night: ");
inline const QString thirdLengthAr = QStringLiteral(" مدة ثلث الليل");

inline constexpr TrText ntLegend =
    ORVANTA_TR("Report", "N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)");
inline constexpr TrText fajrIsSaddiq = ORVANTA_TR(
    "Report", "Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at ");
// Ends in two spaces before the Fajr time.
inline const QString fajrIsSaddiqAr =
    QStringLiteral("الفجر الصادق هو وقت صلاة الفجر الفعلي وليس الفجر الفلكي عند الساعة  ");
inline constexpr TrText ctLegend = ORVANTA_TR("Report", "C.T = Civil Twilight (Al-Isfar) الإسفار");

inline constexpr TrText saddiqStarts = ORVANTA_TR("Report", "Al-Fajr Al-Saddiq starts at: ");
inline const QString saddiqStartsAr = QStringLiteral("الفجر الصادق يبدأ عند الساعة: ");
inline constexpr TrText isfarStarts = ORVANTA_TR("Report", "Al-Isfar starts at: ");
inline const QString isfarStartsAr = QStringLiteral("الإسفار يبدأ عند الساعة: ");
inline constexpr TrText endsAt = ORVANTA_TR("Report", " and ends at: ");
inline const QString endsAtAr = QStringLiteral(" وينتهي عند الساعة: ");
inline constexpr TrText sunriseSuffix = ORVANTA_TR("Report", " Sunrise.");
inline const QString sunriseSuffixAr = QStringLiteral(" شروق الشمس.");
inline constexpr TrText dhuhaStarts = ORVANTA_TR("Report", "Dhuha prayer time starts at: ");
inline const QString dhuhaStartsAr = QStringLiteral("وقت صلاة الضحى يبدأ عند الساعة: ");

inline constexpr TrText timetableHeaderStart = ORVANTA_TR("Report", "Date \t\t");
inline constexpr TrText timetableNtLegend =
    ORVANTA_TR("Report", "N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق");
inline constexpr TrText timetableCtLegend =
    ORVANTA_TR("Report", "C.T = Civil Twilight = Al-Isfar الإسفار");

// A month's table: the month view's title and the printed month's.
// %1 the Gregorian month, %2 the Hijri months it spans.
inline const QString monthTitle = QStringLiteral("%1 (%2)");
// Between the first and the last Hijri month a Gregorian month spans.
inline const QString hijriMonthsSeparator = QStringLiteral(" \u2013 ");
// %1 the city, %2 the country.
inline const QString monthPlace = QStringLiteral("%1, %2");
// Where no city is named: %1 the latitude, %2 the longitude.
inline constexpr TrText monthCoordinates = ORVANTA_TR("Report", "Latitude %1, Longitude %2");
// Between the parts of the line under a month's title.
inline const QString monthLineSeparator = QStringLiteral("; ");
// %1 the offsets the month's days use ("1, 2"), with the zone's name after
// them under summer time.
inline constexpr TrText monthZone = ORVANTA_TR("Report", "Time zone: %1");

// Too long a timetable: %1 the most days, %2 the last date the picker can show.
inline constexpr TrText timetableTooLong =
    ORVANTA_TR("Report", "A timetable can cover at most %1 days and must end by %2.\nPlease enter "
                         "a smaller number of days.");

// After a timetable with days that miss a time: the count, the first and the
// last such date, and what a high-latitude method can and cannot fill. The
// engine's rule fills Fajr, Maghrib and Isha from the night between sunset
// and sunrise; the twilights and midnight have no such stand-in.
inline constexpr TrText timetableHighLatitudeHint = ORVANTA_TR(
    "Report",
    "A high-latitude method in the Settings (\"Middle Of Night\", \"Seventh Of Night\" or "
    "\"Angle/60th Of Night\") fills Fajr, Maghrib and Isha on days that have a sunrise and a "
    "sunset. No method fills N.T. (the sun 12 degrees below the horizon), C.T. (6 degrees) or "
    "Midnight (from Sunset and N.T.): they stay empty on days the sun does not go that low.");
// %1 the date.
inline QString timetableDayWithoutTime() {
    return ORVANTA_TR("Report",
                      "One day of this timetable, %1, has no time in one or more columns: at this "
                      "latitude the sun does not go far enough below the horizon that day, or does "
                      "not rise or set.\n\n")
               .toString() +
           timetableHighLatitudeHint.toString();
}
// Below the single-day report's error when the day misses a time.
inline QString reportDayWithoutTime() {
    return ORVANTA_TR("Report",
                      "This day has no time in one or more rows: at this latitude the sun does not "
                      "go far enough below the horizon that day, or does not rise or set.\n\n")
               .toString() +
           timetableHighLatitudeHint.toString();
}
// %1 the number of days, %2 the first and %3 the last of them.
inline QString timetableDaysWithoutTime() {
    return ORVANTA_TR(
               "Report",
               "%1 days of this timetable have no time in one or more columns, the first on "
               "%2 and the last on %3: at this latitude the sun does not go far enough below "
               "the horizon on those days, or does not rise or set.\n\n")
               .toString() +
           timetableHighLatitudeHint.toString();
}

// The data forms of a timetable. CSV names its columns as the timetable does
// and adds the place; JSON uses names a program can take as identifiers.
inline const QString csvDate = QStringLiteral("Date");
inline const QStringList csvPlaceColumns{QStringLiteral("City"), QStringLiteral("Country"),
                                         QStringLiteral("Latitude"), QStringLiteral("Longitude"),
                                         QStringLiteral("Time zone")};
inline const QString jsonDate = QStringLiteral("date");
// The Hijri date after the date, "1447-09-01".
inline const QString csvHijri = QStringLiteral("Hijri");
inline const QString jsonHijri = QStringLiteral("hijri");
// Imsak after the date fields, before N.T., as in the timetable.
inline const QString csvImsak = QStringLiteral("Imsak");
inline const QString jsonImsak = QStringLiteral("imsak");
// Each prayer's congregation after its time, Fajr to Isha; a Friday's Dhuhr
// field holds Jumu'ah's.
inline const QStringList csvCongregation{QStringLiteral("FajrIqama"), QStringLiteral("DhuhrIqama"),
                                         QStringLiteral("AsrIqama"), QStringLiteral("MaghribIqama"),
                                         QStringLiteral("IshaIqama")};
inline const QStringList jsonCongregation{
    QStringLiteral("fajrIqama"), QStringLiteral("dhuhrIqama"), QStringLiteral("asrIqama"),
    QStringLiteral("maghribIqama"), QStringLiteral("ishaIqama")};
// N.T. to Isha, then Midnight, in the order of the timetable's columns.
inline const QStringList jsonTimeKeys{
    QStringLiteral("nauticalTwilight"), QStringLiteral("civilTwilight"), QStringLiteral("fajr"),
    QStringLiteral("sunrise"),          QStringLiteral("dhuhr"),         QStringLiteral("asr"),
    QStringLiteral("sunset"),           QStringLiteral("maghrib"),       QStringLiteral("isha"),
    QStringLiteral("midnight")};
inline const QStringList jsonPlaceKeys{QStringLiteral("city"), QStringLiteral("country"),
                                       QStringLiteral("latitude"), QStringLiteral("longitude"),
                                       QStringLiteral("timeZone")};

}  // namespace orvanta::texts
