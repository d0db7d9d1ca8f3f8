/*
 * Switches starting at login on and off by writing or deleting one desktop entry, and reads that
 * same file back to tell which state holds. Switching on takes the command from an installed
 * entry, or else from the running program's path, wraps it in the entry's text and replaces the
 * file as a whole. The writing and the check rely on the same tray argument at the end of Exec.
 */
#include "ui/autostart.h"

#include "ui/ui_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>

namespace orvanta {
namespace {

const QString entryName = QStringLiteral("orvanta.desktop");
// The leading space lets this be appended straight to a command, and makes autostartOn match a
// whole argument rather than the tail of a longer word.
const QString trayArgument = QStringLiteral(" --tray");

// The value of `key` in the [Desktop Entry] group, or nothing.
QString entryValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QTextStream in(&file);
    bool inEntry = false;
    const QString prefix = key + QLatin1Char('=');
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header sets this anew, so an Exec line under another group, such as a
            // desktop action, is passed over.
            inEntry = line == QLatin1String("[Desktop Entry]");
        } else if (inEntry && line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed();
        }
    }
    return {};
}

// An argument of an Exec line: quoted when it holds a reserved character,
// with the characters the rules name escaped inside the quotes.
QString execArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (!argument.isEmpty() && std::none_of(argument.begin(), argument.end(),
                                            [](QChar c) { return reserved.contains(c); })) {
        return argument;
    }
    QString quoted;
    // The path /opt/my $app/orvanta becomes "/opt/my \$app/orvanta": the space only calls for the
    // quotes, while the dollar sign also gets a backslash.
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    // A percent sign is a field code unless doubled.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString autostartPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + entryName;
}

QString autostartExec(const QString& runningProgram) {
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("applications/") + entryName);
    if (!installed.isEmpty()) {
        QString exec = entryValue(installed, QStringLiteral("Exec"));
        // Field codes (%f, %U...) have no files to stand for at login.
        static const QRegularExpression fieldCode(QStringLiteral("\\s+%[a-zA-Z]"));
        // "orvanta %U" is cut to "orvanta" and returned as "orvanta --tray". An installed entry
        // without an Exec value leaves nothing here, and the running program is used instead.
        exec.remove(fieldCode);
        if (!exec.isEmpty()) {
            return exec + trayArgument;
        }
    }
    return execArgument(QFileInfo(runningProgram).absoluteFilePath()) + trayArgument;
}

QString autostartEntry(const QString& exec) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Orvanta\n"
                          "Comment=Prayer times in the tray\n"
                          "Exec=%1\n"
                          "Icon=orvanta\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec);
}

bool autostartOn() {
    const QString path = autostartPath();
    if (!QFileInfo::exists(path)) {
        return false;
    }
    // A missing Hidden key reads as empty text, which counts as not hidden; a missing Exec fails
    // the second test, so the entry counts as off.
    return entryValue(path, QStringLiteral("Hidden"))
                   .compare(QLatin1String("true"), Qt::CaseInsensitive) != 0 &&
           entryValue(path, QStringLiteral("Exec")).endsWith(trayArgument);
}

QString setAutostart(bool on, const QString& runningProgram) {
    const QString path = autostartPath();
    if (!on) {
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            return ui_texts::autostartNotRemoved.arg(QDir::toNativeSeparators(path));
        }
        return {};
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return ui_texts::autostartNotWritten.arg(QDir::toNativeSeparators(path),
                                                 ui_texts::folderNotMade);
    }
    // The text goes to a temporary file that replaces the entry only on commit, so a failure
    // leaves an earlier entry as it was. A failed write also makes commit return false, which is
    // why write's own result is not looked at.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(autostartEntry(autostartExec(runningProgram)).toUtf8());
        if (file.commit()) {
            return {};
        }
    }
    return ui_texts::autostartNotWritten.arg(QDir::toNativeSeparators(path), file.errorString());
}

} // namespace orvanta
