#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "engine/authority_methods.h"
#include "engine/calc_params.h"

// The settings layer's messages, shared by the code and its tests.
namespace orvanta::texts {

inline const QString timeZoneError = QStringLiteral("Time Zone Error (0)\nOnly numbers are accepted!\n");


// A place or time zone that reads as a number but cannot be one: %1 the text
// as entered, %2 and %3 the least and the greatest value allowed.
inline const QString latitudeOutOfRange =
    QStringLiteral("The latitude %1 is out of range: enter a value from %2 to %3.");
inline const QString longitudeOutOfRange =
    QStringLiteral("The longitude %1 is out of range: enter a value from %2 to %3.");
inline const QString timeZoneOutOfRange =
    QStringLiteral("The time zone %1 is out of range: enter a value from %2 to %3.");
inline const QString elevationOutOfRange =
    QStringLiteral("The elevation %1 is out of range: enter a value from %2 to %3.");

// The line after the reader's message for a text that is no number: %1 the
// field as its label names it, %2 and %3 its range.
inline const QString notANumberIn =
    QStringLiteral("The text in %1 is not a number: enter a value from %2 to %3.");
// A parameter edit out of its range: %1 the text, %2 the field, %3 and %4 the
// least and the greatest value allowed.
inline const QString parameterOutOfRange =
    QStringLiteral("The value %1 in %2 is out of range: enter a value from %3 to %4.");
// The labels of the settings window's number fields.
inline const QString latitudeField = QStringLiteral("Latitude");
inline const QString longitudeField = QStringLiteral("Longitude");
inline const QString timeZoneField = QStringLiteral("Time-Zone");
inline const QString elevationField = QStringLiteral("Elevation (m)");
// eDM, eMM, eIM, eFA, eMA, eIA, in the order of CustomParameter.
inline const std::array<QString, 6> parameterFields{
    QStringLiteral("Dhuhr-Minutes"), QStringLiteral("Maghrib-Minutes"),
    QStringLiteral("Isha-Minutes"),  QStringLiteral("Fajr-Angle"),
    QStringLiteral("Maghrib-Angle"), QStringLiteral("Isha-Angle"),
};
inline const QString& parameterName(CustomParameter which) {
    return parameterFields[static_cast<std::size_t>(which)];
}


// The settings window's line under the place when the place's clocks differ
// from the time zone the longitude gave: %1 the city, %2 the offset
// (zoneHintOffset), %3 the date, %4 the zone id.
inline const QString zoneHint =
    QStringLiteral("%1's clocks show %2 on %3 (%4); tick Summer Time to use them.");
// %1 the sign, %2 whole hours, then ":" and the minutes when there are some.
inline const QString zoneHintOffset = QStringLiteral("UTC%1%2");

// The settings window's item lists and start values. The command line starts
// from the same values, so both give the same times for the same settings.
inline const QStringList tableMethodItems{
    QStringLiteral("University of Islamic Sciences, Karachi"),
    QStringLiteral("Islamic Society of North America (ISNA)"),
    QStringLiteral("Muslim World League (MWL)"),
    QStringLiteral("Umm al-Qura, Makkah"),
    QStringLiteral("Egyptian General Authority of Survey"),
    QStringLiteral("Kuwait"),
    QStringLiteral("Custom Setting"),
};
inline constexpr int calcMethodStart = 5;
// The seven above are the method table's rows; the authorities' items follow
// them, in the engine's order, with their parameters as tool tips.
inline const QStringList authorityMethodItems = [] {
    QStringList items;
    for (const AuthorityMethod& m : authorityMethods) {
        items << QString::fromUtf16(m.itemText.data(), static_cast<qsizetype>(m.itemText.size()));
    }
    return items;
}();
inline const QStringList authorityMethodToolTips{
    QStringLiteral("Fajr 19.5 degrees, Isha 90 minutes after Maghrib"),
    QStringLiteral("Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes"),
    QStringLiteral("Fajr 18 degrees, Isha 90 minutes after Maghrib"),
    QStringLiteral("Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 "
                   "degrees no further than a seventh of the night from sunrise and sunset"),
    QStringLiteral("Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute"),
    QStringLiteral("Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down"),
    QStringLiteral("Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr +2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down"),
    QStringLiteral("Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes"),
    QStringLiteral("Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr"),
    QStringLiteral("Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr"),
    QStringLiteral("Fajr 12 degrees, Isha 12 degrees"),
    QStringLiteral("Fajr 16 degrees, Isha 15 degrees"),
    QStringLiteral("Fajr 18 degrees, Isha 18 degrees"),
    QStringLiteral("Fajr 18 degrees, Isha 17 degrees"),
    QStringLiteral("Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; "
                   "Sunrise, Sunset and Maghrib at the place's elevation"),
    QStringLiteral("Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes"),
    QStringLiteral("Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of "
                   "Ramadan by the Hijri date (with its correction); Dhuhr +1 minute"),
};
inline const QStringList calcMethodItems = tableMethodItems + authorityMethodItems;
inline const QStringList asrJuristicItems{QStringLiteral("Shafii (standard)"),
                                          QStringLiteral("Hanafi")};
inline const QStringList highLatItems{
    QStringLiteral("No adjustment"),
    QStringLiteral("Middle Of Night"),
    QStringLiteral("Seventh Of Night"),
    QStringLiteral("Angle/60th Of Night"),
};
// Numbers in "." form; the window shows them in the user's number form.
inline const QString latitudeStart = QStringLiteral("29.0825");
inline const QString longitudeStart = QStringLiteral("48.130278");
inline const QString timeZoneStart = QStringLiteral("3.0");
inline const QString elevationStart = QStringLiteral("0");
inline const QString countryStart = QStringLiteral("Kuwait");
inline const QString cityStart = QStringLiteral("Al-Fahaheel");
// eDM, eMM, eIM, eFA, eMA, eIA, in the order of CustomParameter.
inline const std::array<QString, 6> parameterStarts{
    QStringLiteral("1.0"), QStringLiteral("1.0"),  QStringLiteral("1.0"),
    QStringLiteral("12.0"), QStringLiteral("1.0"), QStringLiteral("17.5"),
};
inline const QString& parameterStart(CustomParameter which) {
    return parameterStarts[static_cast<std::size_t>(which)];
}


// The Qibla line: %1 the bearing in degrees, %2 the distance in km.
inline const QString qiblaBearing = QStringLiteral("Qibla %1° from north, %2 km");
inline const QString qiblaAtKaaba = QStringLiteral("Qibla: this place is the Kaaba itself");
// %1 the distance in km. Short enough for the settings window's one line.
inline const QString qiblaAntipode =
    QStringLiteral("Qibla: any direction, %1 km (the Kaaba's antipode)");
// At a pole: %1 the Kaaba's meridian ("39.8° E"), %2 the distance in km.
inline const QString qiblaFromNorthPole =
    QStringLiteral("Qibla: south along the meridian of %1, %2 km");
inline const QString qiblaFromSouthPole =
    QStringLiteral("Qibla: north along the meridian of %1, %2 km");
inline const QString meridianEast = QStringLiteral("%1° E");
// The page "Adjustments" of More Settings: its caption and the six labels, in
// Prayer order.
inline const QString adjustmentsCaption = QStringLiteral("Adjustments");
inline const std::array<QString, 6> adjustmentLabels{
    QStringLiteral("Fajr"),    QStringLiteral("Sunrise"), QStringLiteral("Dhuhr"),
    QStringLiteral("Asr"),     QStringLiteral("Maghrib"), QStringLiteral("Isha"),
};
inline const QString adjustmentsHint = QStringLiteral(
    "Minutes added to each time on top of the calculation method's own, from -59 to 59 "
    "(\"my mosque calls Isha two minutes later\"). N.T., C.T., Sunset and the night keep their "
    "astronomical values.");
// The box on the same page that applies the elevation to every method.
inline const QString elevationCorrectionCaption =
    QStringLiteral("Correct Sunrise, Sunset and Maghrib for elevation");
inline const QString elevationCorrectionHint = QStringLiteral(
    "Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the "
    "place's elevation, as the \"Morocco\" method always does. Fajr, Isha and a Maghrib "
    "given as an angle stay as they are.");
// The box on the same page that adds Imsak, and the minutes beside it.
inline const QString showImsakCaption = QStringLiteral("Show Imsak");
inline const QString imsakMinutesName = QStringLiteral("Minutes before Fajr");
inline const QString imsakHint = QStringLiteral(
    "Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted "
    "above: a row of the day's report and a column of the timetable, before N.T.");

}  // namespace orvanta::texts
