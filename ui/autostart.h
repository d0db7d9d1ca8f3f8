#pragma once

#include <QString>

namespace orvanta {

// Start at login, by the freedesktop rules: an entry in the user's autostart
// folder ($XDG_CONFIG_HOME/autostart, ~/.config/autostart by default) that
// starts the program in the tray. The entry is the state: there is no
// setting of its own to fall out of step with it.

// Where the entry is written.
QString autostartPath();

// The Exec line of the entry: the installed desktop entry's program when
// there is one (the package's /usr/share/applications/orvanta.desktop, found
// through $XDG_DATA_HOME and $XDG_DATA_DIRS), else the program that runs now
// (a build), quoted as the desktop entry rules ask; with --tray.
QString autostartExec(const QString& runningProgram);

// The entry's text for that Exec line.
QString autostartEntry(const QString& exec);

// Whether the entry is there and would start the program (not one another
// tool has disabled with Hidden=true).
bool autostartOn();

// Writes (on) or removes (off) the entry. On failure the reason, in words
// for the user; an empty text on success.
QString setAutostart(bool on, const QString& runningProgram);

} // namespace orvanta
