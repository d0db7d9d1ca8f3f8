#pragma once

#include <QString>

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

// "Summer Time" with a zone text that names no zone: %1 the text.
inline const QString zoneUnknown =
    QStringLiteral("The time zone \"%1\" is not known. Choose one from the list.");
inline const QString zoneMissing =
    QStringLiteral("Summer Time needs a time zone. Choose one from the list.");

}  // namespace orvanta::texts
