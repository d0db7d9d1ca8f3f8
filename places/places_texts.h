#pragma once

#include <QString>

// The city database's messages, shared by the code and its tests.
namespace orvanta::texts {

// The one line for both sources of world.db: the places (CC BY) and the time
// zones (ODbL), whose licences ask for credit where the program shows their
// data (the About box, the printed month). The full wording is in
// data/ATTRIBUTION.md.
inline const QString cityDataAttribution =
    QStringLiteral("Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL");

// A city lookup that could not read world.db.
inline const QString cityDbError = QStringLiteral("DB Error (0)\nUnable to read data from DB!\n");
// The line after it: %1 the file, %2 SQLite's reason.
inline const QString cityDbCause = QStringLiteral("%1: %2");
// The reason when a query is stopped: %1 the bound in seconds.
inline const QString cityDbTooSlow = QStringLiteral(
    "a query ran longer than %1 seconds and was stopped; the file does not look like world.db");

// The reason when a row holds a text longer than any place's: %1 the bound
// in bytes.
inline const QString cityDbTooLong =
    QStringLiteral("a row holds a text longer than %1 bytes; the file does not look like world.db");
// The reason when a lookup's rows together hold too much text: %1 the bound
// in MB.
inline const QString cityDbTooMuch = QStringLiteral(
    "the rows found hold more than %1 MB of text; the file does not look like world.db");

} // namespace orvanta::texts
