#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace orvanta {

// What the command line takes from its surroundings, so that tests can fix it.
struct CommandLineContext {
    QDate today;
    // The user's locale, the default of --locale.
    QLocale locale;
    // Where --place looks things up; empty when there is no world.db.
    QString worldDbPath;
    QString version;
    // The language of the environment, the default of --language.
    QString language = QStringLiteral("en");
    // The whole locale name that language came from ("ar_MA"): its
    // territory's digits are the language's own (languageLocale).
    QString localeName = QString();
};

// Exit statuses of the command line.
inline constexpr int exitDone = 0;
inline constexpr int exitMessage = 1;  // a message of the program went to `err`
inline constexpr int exitUsage = 2;    // a wrong option or value; nothing on `out`

// "orvanta report [options]" and "orvanta timetable N [options]": writes to
// `out` what the main window's memo would show for the same settings (or the
// days as CSV or JSON), and to `err` what the windows would show in a message
// box. `arguments` starts with the program's name.
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err,
                   const CommandLineContext& context);

// Whether the program's arguments ask for the command line rather than the
// windows: a first argument that is a word (a command, or a mistyped one) or
// a request for help or the version. Anything else (no argument, or the
// toolkit's own options such as -platform) opens the windows.
bool isCommandLine(int argc, const char* const* argv);

// The command line as a program: a QCoreApplication, no display needed, the
// context of this process, standard output and error.
int commandLineMain(int argc, char** argv);

// No command where the windows cannot open: one line on standard error and
// exitUsage, rather than the toolkit's abort. The line names `displays`,
// those tried that did not answer; without any it says there is no display.
int noDisplayMain(const QStringList& displays = {});

}  // namespace orvanta
