/*
 * Judges arguments by their text alone, before or beside QCommandLineParser, and reports whether
 * the output was really written. commandWord and takeNegativeDayCount walk the list the same way:
 * takesNextArgument tells both which word is an option's value and must be skipped, from the names
 * the caller passes plus the toolkit's own. windowsCanOpen only looks at the environment and the
 * arguments; it opens nothing. outputWritten belongs at the end of a run, once all text has gone
 * to the stream.
 */
#include "cli/argument_rules.h"

#include "cli/cli_texts.h"

#include <QIODevice>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace orvanta {
namespace {

// The options QGuiApplication and QApplication take on every platform or on
// X11, with one dash or two. The windows are opened with them, so they must
// not be taken for the command line's.
const QStringList& toolkitValueOptions() {
    static const QStringList names{
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("title"),
        QStringLiteral("icon"),
        QStringLiteral("name"),
        QStringLiteral("qmljsdebugger"),
    };
    return names;
}

// These stand alone, so the word after one is not skipped: in "-reverse report" the command is
// still "report".
const QStringList& toolkitSwitches() {
    static const QStringList names{QStringLiteral("reverse"),     QStringLiteral("nograb"),
                                   QStringLiteral("dograb"),      QStringLiteral("sync"),
                                   QStringLiteral("widgetcount"), QStringLiteral("testability")};
    return names;
}

// "--name=value" -> "name"; "-platform" -> "platform".
QString optionNameOf(const QString& argument) {
    // The first character is dropped unseen, so callers make sure with isOption that it is a dash.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    return equals < 0 ? name : name.left(equals);
}

// With "=" the value is already inside the argument and the next word stays free to be the
// command.
bool takesNextArgument(const QString& argument, const QStringList& valueOptions) {
    if (argument.contains(QLatin1Char('='))) {
        return false;
    }
    const QString name = optionNameOf(argument);
    return valueOptions.contains(name) || toolkitValueOptions().contains(name);
}

// A lone "-" is a plain word. "--" and "-5" do count as options here, so the loops below test for
// those two before they ask this.
bool isOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

} // namespace

bool isToolkitOption(const QString& argument) {
    if (!isOption(argument)) {
        return false;
    }
    const QString name = optionNameOf(argument);
    return toolkitValueOptions().contains(name) || toolkitSwitches().contains(name);
}

std::optional<QString> commandWord(const QStringList& arguments, const QStringList& valueOptions) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            // With nothing after "--", value() gives an empty string, and the result still counts
            // as a command that was found.
            return arguments.value(i + 1);
        }
        if (!isOption(argument)) {
            return argument;
        }
        if (takesNextArgument(argument, valueOptions)) {
            ++i;
        }
    }
    return std::nullopt;
}

SplitArguments takeNegativeDayCount(const QStringList& arguments, const QStringList& valueOptions) {
    static const QRegularExpression negative(QStringLiteral("^-\\d+$"));
    SplitArguments split{arguments, std::nullopt};
    bool afterTimetable = false;
    for (qsizetype i = 1; i < split.arguments.size(); ++i) {
        const QString& argument = split.arguments[i];
        if (argument == QLatin1String("--")) {
            break;
        }
        // Tested before isOption, which would take "-5" for an option. If "tz" is in valueOptions,
        // "orvanta timetable --tz 3 -5" skips "3", takes out "-5" and leaves "orvanta timetable
        // --tz 3".
        if (afterTimetable && negative.match(argument).hasMatch()) {
            // `argument` refers into the list, so its text is copied before removeAt takes the
            // element away.
            split.dayCount = argument;
            split.arguments.removeAt(i);
            break;
        }
        if (isOption(argument)) {
            // Skipping the value keeps the "-3" of "--tz -3" from being taken for the day count.
            if (takesNextArgument(argument, valueOptions)) {
                ++i;
            }
            continue;
        }
        // Only the argument right after the command is its day count.
        if (afterTimetable || argument != cli_texts::timetable) {
            break;
        }
        afterTimetable = true;
    }
    return split;
}

bool windowsCanOpen(int argc, const char* const* argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (isOption(argument) && optionNameOf(argument) == QLatin1String("platform")) {
            return true;
        }
    }
    return false;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#endif
}

bool outputWritten(QTextStream& out, std::FILE* file, QTextStream& err) {
    // The stream buffers its text, so its status tells of a failed write only after the flush.
    out.flush();
    const bool streamFailed = out.status() != QTextStream::Ok;
    // fflush sets errno only on failure; clearing it keeps an older error from being named as the
    // reason.
    errno = 0;
    // ferror also catches a write that failed earlier, when fflush has nothing left to send. A
    // null file is left out of the check.
    const bool fileFailed = file != nullptr && (std::fflush(file) != 0 || std::ferror(file) != 0);
    if (!streamFailed && !fileFailed) {
        return true;
    }
    const int error = errno;
    // The device keeps the reason of its failed write; errno may be gone by now.
    QString reason =
        out.device() != nullptr && out.device()->errorString() != QLatin1String("Unknown error")
            ? out.device()->errorString()
            : QString();
    if (reason.isEmpty()) {
        reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                            : cli_texts::unknownWriteError;
    }
    err << cli_texts::errorPrefix << cli_texts::writeFailed.arg(reason) << '\n';
    err.flush();
    return false;
}

} // namespace orvanta
