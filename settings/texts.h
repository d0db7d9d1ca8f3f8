#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "engine/calc_params.h"

// The settings layer's messages, shared by the code and its tests.
namespace orvanta::texts {

inline const QString timeZoneError = QStringLiteral("Time Zone Error (0)\nOnly numbers are accepted!\n");

// A city lookup that could not read world.db.
inline const QString cityDbError = QStringLiteral("DB Error (0)\nUnable to read data from DB!\n");
// The line after it: %1 the file, %2 SQLite's reason.
inline const QString cityDbCause = QStringLiteral("%1: %2");
// The reason when a query is stopped: %1 the bound in seconds.
inline const QString cityDbTooSlow = QStringLiteral(
    "a query ran longer than %1 seconds and was stopped; the file does not look like world.db");

// A place or time zone that reads as a number but cannot be one: %1 the text
// as entered, %2 and %3 the least and the greatest value allowed.
inline const QString latitudeOutOfRange =
    QStringLiteral("The latitude %1 is out of range: enter a value from %2 to %3.");
inline const QString longitudeOutOfRange =
    QStringLiteral("The longitude %1 is out of range: enter a value from %2 to %3.");
inline const QString timeZoneOutOfRange =
    QStringLiteral("The time zone %1 is out of range: enter a value from %2 to %3.");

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
// eDM, eMM, eIM, eFA, eMA, eIA, in the order of CustomParameter.
inline const std::array<QString, 6> parameterFields{
    QStringLiteral("Dhuhr-Minutes"), QStringLiteral("Maghrib-Minutes"),
    QStringLiteral("Isha-Minutes"),  QStringLiteral("Fajr-Angle"),
    QStringLiteral("Maghrib-Angle"), QStringLiteral("Isha-Angle"),
};
inline const QString& parameterName(CustomParameter which) {
    return parameterFields[static_cast<std::size_t>(which)];
}

// "Summer Time" with a zone text that names no zone: %1 the text.
inline const QString zoneUnknown =
    QStringLiteral("The time zone \"%1\" is not known. Choose one from the list.");
inline const QString zoneMissing =
    QStringLiteral("Summer Time needs a time zone. Choose one from the list.");

// The settings window's line under the place when the place's clocks differ
// from the time zone the longitude gave: %1 the city, %2 the offset
// (zoneHintOffset), %3 the date, %4 the zone id.
inline const QString zoneHint =
    QStringLiteral("%1's clocks show %2 on %3 (%4); tick Summer Time to use them.");
// %1 the sign, %2 whole hours, then ":" and the minutes when there are some.
inline const QString zoneHintOffset = QStringLiteral("UTC%1%2");

// The settings window's item lists and start values. The command line starts
// from the same values, so both give the same times for the same settings.
inline const QStringList calcMethodItems{
    QStringLiteral("University of Islamic Sciences, Karachi"),
    QStringLiteral("Islamic Society of North America (ISNA)"),
    QStringLiteral("Muslim World League (MWL)"),
    QStringLiteral("Umm al-Qura, Makkah"),
    QStringLiteral("Egyptian General Authority of Survey"),
    QStringLiteral("Kuwait"),
    QStringLiteral("Custom Setting"),
};
inline constexpr int calcMethodStart = 5;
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

}  // namespace orvanta::texts
