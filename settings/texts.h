#pragma once

#include "engine/authority_methods.h"
#include "engine/calc_params.h"
#include "i18n/tr_text.h"

#include <QString>
#include <QStringList>
#include <array>

// The settings layer's messages, shared by the code and its tests.
namespace orvanta::texts {

inline constexpr TrText timeZoneError =
    ORVANTA_TR("Settings", "Time Zone Error (0)\nOnly numbers are accepted!\n");

// A place or time zone that reads as a number but cannot be one: %1 the text
// as entered, %2 and %3 the least and the greatest value allowed.
inline constexpr TrText latitudeOutOfRange =
    ORVANTA_TR("Settings", "The latitude %1 is out of range: enter a value from %2 to %3.");
inline constexpr TrText longitudeOutOfRange =
    ORVANTA_TR("Settings", "The longitude %1 is out of range: enter a value from %2 to %3.");
inline constexpr TrText timeZoneOutOfRange =
    ORVANTA_TR("Settings", "The time zone %1 is out of range: enter a value from %2 to %3.");
inline constexpr TrText elevationOutOfRange =
    ORVANTA_TR("Settings", "The elevation %1 is out of range: enter a value from %2 to %3.");

// The line after the reader's message for a text that is no number: %1 the
// field as its label names it, %2 and %3 its range.
inline constexpr TrText notANumberIn =
    ORVANTA_TR("Settings", "The text in %1 is not a number: enter a value from %2 to %3.");
// A parameter edit out of its range: %1 the text, %2 the field, %3 and %4 the
// least and the greatest value allowed.
inline constexpr TrText parameterOutOfRange =
    ORVANTA_TR("Settings", "The value %1 in %2 is out of range: enter a value from %3 to %4.");
// The labels of the settings window's number fields.
inline constexpr TrText latitudeField = ORVANTA_TR("Settings", "Latitude");
inline constexpr TrText longitudeField = ORVANTA_TR("Settings", "Longitude");
inline constexpr TrText timeZoneField = ORVANTA_TR("Settings", "Time-Zone");
inline constexpr TrText elevationField = ORVANTA_TR("Settings", "Elevation (m)");
// eDM, eMM, eIM, eFA, eMA, eIA, in the order of CustomParameter.
inline constexpr std::array<TrText, 6> parameterFields{
    ORVANTA_TR("Settings", "Dhuhr-Minutes"), ORVANTA_TR("Settings", "Maghrib-Minutes"),
    ORVANTA_TR("Settings", "Isha-Minutes"),  ORVANTA_TR("Settings", "Fajr-Angle"),
    ORVANTA_TR("Settings", "Maghrib-Angle"), ORVANTA_TR("Settings", "Isha-Angle"),
};
inline QString parameterName(CustomParameter which) {
    return parameterFields[static_cast<std::size_t>(which)];
}

// The settings window's line under the place when the place's clocks differ
// from the time zone the longitude gave: %1 the city, %2 the offset
// (zoneHintOffset), %3 the date, %4 the zone id.
inline constexpr TrText zoneHint =
    ORVANTA_TR("Settings", "%1's clocks show %2 on %3 (%4); tick Summer Time to use them.");
// %1 the sign, %2 whole hours, then ":" and the minutes when there are some.
inline const QString zoneHintOffset = QStringLiteral("UTC%1%2");

// The settings window's item lists and start values. The command line starts
// from the same values, so both give the same times for the same settings.
inline constexpr std::array<TrText, 7> tableMethodNames{
    ORVANTA_TR("Items", "University of Islamic Sciences, Karachi"),
    ORVANTA_TR("Items", "Islamic Society of North America (ISNA)"),
    ORVANTA_TR("Items", "Muslim World League (MWL)"),
    ORVANTA_TR("Items", "Umm al-Qura, Makkah"),
    ORVANTA_TR("Items", "Egyptian General Authority of Survey"),
    ORVANTA_TR("Items", "Kuwait"),
    ORVANTA_TR("Items", "Custom Setting"),
};
inline const QStringList tableMethodItems = englishTexts(tableMethodNames);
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
inline constexpr std::array<TrText, 17> authorityMethodToolTips{
    ORVANTA_TR("Settings", "Fajr 19.5 degrees, Isha 90 minutes after Maghrib"),
    ORVANTA_TR(
        "Settings",
        "Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes"),
    ORVANTA_TR("Settings", "Fajr 18 degrees, Isha 90 minutes after Maghrib"),
    ORVANTA_TR("Settings",
               "Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 "
               "degrees no further than a seventh of the night from sunrise and sunset"),
    ORVANTA_TR("Settings", "Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute"),
    ORVANTA_TR(
        "Settings",
        "Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down"),
    ORVANTA_TR("Settings", "Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr "
                           "+2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down"),
    ORVANTA_TR(
        "Settings",
        "Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes"),
    ORVANTA_TR(
        "Settings",
        "Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr"),
    ORVANTA_TR("Settings",
               "Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr"),
    ORVANTA_TR("Settings", "Fajr 12 degrees, Isha 12 degrees"),
    ORVANTA_TR("Settings", "Fajr 16 degrees, Isha 15 degrees"),
    ORVANTA_TR("Settings", "Fajr 18 degrees, Isha 18 degrees"),
    ORVANTA_TR("Settings", "Fajr 18 degrees, Isha 17 degrees"),
    ORVANTA_TR("Settings",
               "Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; "
               "Sunrise, Sunset and Maghrib at the place's elevation"),
    ORVANTA_TR("Settings", "Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes"),
    ORVANTA_TR("Settings",
               "Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of "
               "Ramadan by the Hijri date (with its correction); Dhuhr +1 minute"),
};
inline const QStringList calcMethodItems = tableMethodItems + authorityMethodItems;
// An item of the lists above as the user's language writes it: the lists
// hold the English items, which is what the settings are read by and what
// "Remember Settings" keeps.
inline QString itemText(const QString& englishItem) {
    return QCoreApplication::translate("Items", englishItem.toUtf8().constData());
}
// The authorities' items as the translations know them, in the engine's order
// (a test holds the two lists equal).
inline constexpr std::array<TrText, 17> authorityMethodNames{
    ORVANTA_TR("Items", "Gulf Region"),
    ORVANTA_TR("Items", "Dubai (United Arab Emirates)"),
    ORVANTA_TR("Items", "Qatar"),
    ORVANTA_TR("Items", "Moonsighting Committee"),
    ORVANTA_TR("Items", "Singapore (MUIS)"),
    ORVANTA_TR("Items", "Malaysia (JAKIM)"),
    ORVANTA_TR("Items", "Indonesia (Kemenag)"),
    ORVANTA_TR("Items", "Turkey (Diyanet)"),
    ORVANTA_TR("Items", "Tehran (Institute of Geophysics)"),
    ORVANTA_TR("Items", "Shia Ithna Ashari (Qum)"),
    ORVANTA_TR("Items", "France (UOIF, 12 degrees)"),
    ORVANTA_TR("Items", "Russia"),
    ORVANTA_TR("Items", "Tunisia"),
    ORVANTA_TR("Items", "Algeria"),
    ORVANTA_TR("Items", "Morocco"),
    ORVANTA_TR("Items", "Jordan"),
    ORVANTA_TR("Items", "Umm al-Qura, Makkah (Ramadan: Isha 120 min)"),
};
inline constexpr std::array<TrText, 2> asrJuristicNames{ORVANTA_TR("Items", "Shafii (standard)"),
                                                        ORVANTA_TR("Items", "Hanafi")};
inline const QStringList asrJuristicItems = englishTexts(asrJuristicNames);
inline constexpr std::array<TrText, 4> highLatNames{
    ORVANTA_TR("Items", "No adjustment"),
    ORVANTA_TR("Items", "Middle Of Night"),
    ORVANTA_TR("Items", "Seventh Of Night"),
    ORVANTA_TR("Items", "Angle/60th Of Night"),
};
inline const QStringList highLatItems = englishTexts(highLatNames);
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
inline constexpr TrText qiblaBearing = ORVANTA_TR("Settings", "Qibla %1° from north, %2 km");
inline constexpr TrText qiblaAtKaaba =
    ORVANTA_TR("Settings", "Qibla: this place is the Kaaba itself");
// %1 the distance in km. Short enough for the settings window's one line.
inline constexpr TrText qiblaAntipode =
    ORVANTA_TR("Settings", "Qibla: any direction, %1 km (the Kaaba's antipode)");
// At a pole: %1 the Kaaba's meridian ("39.8° E"), %2 the distance in km.
inline constexpr TrText qiblaFromNorthPole =
    ORVANTA_TR("Settings", "Qibla: south along the meridian of %1, %2 km");
inline constexpr TrText qiblaFromSouthPole =
    ORVANTA_TR("Settings", "Qibla: north along the meridian of %1, %2 km");
inline const QString meridianEast = QStringLiteral("%1° E");
// The page "Adjustments" of More Settings: its caption and the six labels, in
// Prayer order.
inline constexpr TrText adjustmentsCaption = ORVANTA_TR("Settings", "Adjustments");
inline constexpr std::array<TrText, 6> adjustmentLabels{
    ORVANTA_TR("Settings", "Fajr"),    ORVANTA_TR("Settings", "Sunrise"),
    ORVANTA_TR("Settings", "Dhuhr"),   ORVANTA_TR("Settings", "Asr"),
    ORVANTA_TR("Settings", "Maghrib"), ORVANTA_TR("Settings", "Isha"),
};
inline constexpr TrText adjustmentsHint = ORVANTA_TR(
    "Settings",
    "Minutes added to each time on top of the calculation method's own, from -59 to 59 "
    "(\"my mosque calls Isha two minutes later\"). N.T., C.T., Sunset and the night keep their "
    "astronomical values.");
// The box on the same page that applies the elevation to every method.
inline constexpr TrText elevationCorrectionCaption =
    ORVANTA_TR("Settings", "Correct Sunrise, Sunset and Maghrib for elevation");
inline constexpr TrText elevationCorrectionHint = ORVANTA_TR(
    "Settings",
    "Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the "
    "place's elevation, as the \"Morocco\" method always does. Fajr, Isha and a Maghrib "
    "given as an angle stay as they are.");
// The box on the same page that adds Imsak, and the minutes beside it.
inline constexpr TrText showImsakCaption = ORVANTA_TR("Settings", "Show Imsak");
inline constexpr TrText imsakMinutesName = ORVANTA_TR("Settings", "Minutes before Fajr");
inline constexpr TrText imsakHint = ORVANTA_TR(
    "Settings",
    "Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted "
    "above: a row of the day's report and a column of the timetable, before N.T.");

}  // namespace orvanta::texts
