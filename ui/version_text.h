#pragma once

#include <QString>

namespace orvanta {

// The program's file version, four decimal numbers joined by "." (1.3.1.97),
// or "" when it cannot be read. Read once by the main window's creation; the
// caption and the About box show it.
extern QString versionText;

// The file version of the executable at `exePath`: its version resource on
// Windows, the version compiled into the program elsewhere. "" when unreadable.
QString readFileVersion(const QString& exePath);

}  // namespace orvanta
