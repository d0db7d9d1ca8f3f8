#pragma once

#include <QString>

// The city database's messages, shared by the code and its tests.
namespace orvanta::texts {

// A city lookup that could not read world.db.
inline const QString cityDbError = QStringLiteral("DB Error (0)\nUnable to read data from DB!\n");
// The line after it: %1 the file, %2 SQLite's reason.
inline const QString cityDbCause = QStringLiteral("%1: %2");
// The reason when a query is stopped: %1 the bound in seconds.
inline const QString cityDbTooSlow = QStringLiteral(
    "a query ran longer than %1 seconds and was stopped; the file does not look like world.db");

} // namespace orvanta::texts
