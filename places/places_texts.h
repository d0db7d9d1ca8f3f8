#pragma once

#include "i18n/tr_text.h"

#include <QString>

// The city database's messages, shared by the code and its tests.
namespace orvanta::texts {

// The one line for both sources of world.db: the places (CC BY) and the time
// zones (ODbL), whose licences ask for credit where the program shows their
// data (the About box, the printed month). The full wording is in
// data/ATTRIBUTION.md.
inline constexpr TrText cityDataAttribution = ORVANTA_TR(
    "Places", "Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL");

// A city lookup that could not read world.db.
inline constexpr TrText cityDbError =
    ORVANTA_TR("Places", "DB Error (0)\nUnable to read data from DB!\n");
// The line after it: %1 the file, %2 SQLite's reason.
inline constexpr TrText cityDbCause = ORVANTA_TR("Places", "%1: %2");
// The reason when a query is stopped: %1 the bound in seconds.
inline constexpr TrText cityDbTooSlow = ORVANTA_TR(
    "Places",
    "a query ran longer than %1 seconds and was stopped; the file does not look like world.db");

// The reason when a row holds a text longer than any place's: %1 the bound
// in bytes.
inline constexpr TrText cityDbTooLong = ORVANTA_TR(
    "Places", "a row holds a text longer than %1 bytes; the file does not look like world.db");
// The reason when a lookup's rows together hold too much text: %1 the bound
// in MB.
inline constexpr TrText cityDbTooMuch = ORVANTA_TR(
    "Places", "the rows found hold more than %1 MB of text; the file does not look like world.db");

} // namespace orvanta::texts
