#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace orvanta {

class CommandLineSettings;

// The command line reads its settings as the calculation will before it
// writes anything, so that a wrong value is a usage error (exit 2, one line
// after the program's name, naming the field), not the window's message box
// text after a report has begun. Each gives that line, or nothing when the
// values are good.

// The latitude and longitude, all "qibla" needs.
std::optional<QString> coordinateFault(const CommandLineSettings& settings, const QLocale& locale);

// Every setting a report or timetable reads, and with Summer Time the zone.
std::optional<QString> settingsFault(const CommandLineSettings& settings, const QLocale& locale);

} // namespace orvanta
