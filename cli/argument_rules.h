#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <optional>

// Rules for the program's arguments that QCommandLineParser does not know:
// where the command stands among the options, a negative day count, the
// toolkit's own options, what a terminal may be sent, and whether the output
// reached its file.
namespace orvanta {

// Whether an argument list (without the program's name) holds a command: the
// first argument that is neither an option nor an option's value. Options
// named in `valueOptions` (without dashes) take the next argument as their
// value unless written "--name=value"; so do the toolkit's own options
// ("-platform offscreen").
std::optional<QString> commandWord(const QStringList& arguments, const QStringList& valueOptions);

// Whether an argument is one of the toolkit's options (or its value would
// be), which the windows take: "-platform", "-style=fusion", "-reverse".
bool isToolkitOption(const QString& argument);

// The arguments with a day count such as "-1" or "-2147483648" after
// "timetable" taken out, so that the parser does not read it as short
// options; `dayCount` is then that text. `arguments` starts with the
// program's name.
struct SplitArguments {
    QStringList arguments;
    std::optional<QString> dayCount;
};
SplitArguments takeNegativeDayCount(const QStringList& arguments, const QStringList& valueOptions);

// Whether the windows could open: a display to open them on, or a platform
// given (QT_QPA_PLATFORM, -platform). Only Unix desktops other than macOS
// need a display server.
bool windowsCanOpen(int argc, const char* const* argv);

// Flushes `out` and the C stream under it; on a failure (a full disk,
// standard output closed) writes a line naming the reason to `err` and
// returns false.
bool outputWritten(QTextStream& out, std::FILE* file, QTextStream& err);

} // namespace orvanta
