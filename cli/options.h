#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>
#include <vector>

namespace orvanta {

class CommandLineSettings;
class StreamMessages;
struct CommandLineContext;

// What applying one option came to.
struct Outcome {
    enum Kind { Applied, Usage, Failed };
    Kind kind = Applied;
    QString error; // with Usage: the line(s) for standard error
};

inline Outcome applied() {
    return {};
}
inline Outcome usage(const QString& error) {
    return {Outcome::Usage, error};
}
// The message has gone to standard error already.
inline Outcome failed() {
    return {Outcome::Failed, {}};
}

// What the options work on.
struct Setup {
    CommandLineSettings& settings;
    const QLocale& locale;
    const CommandLineContext& context;
    StreamMessages& messages;
    bool placeGiven = false;
    // The IANA zone world.db gives the --place, empty without one.
    QString placeZone;
};

// One option and what it does; `value` is empty when the option is not
// given, and the empty text for a given switch.
using Apply = std::function<Outcome(Setup&, const std::optional<QString>& value)>;
struct OptionEntry {
    QCommandLineOption option;
    Apply apply;
};

// The options that set the settings, in the order they are applied: the
// method before the parameter edits, as a user would choose it first;
// --place before the values it sets, so that those given as well win; the
// time zone after the longitude, which --place derives it from.
std::vector<OptionEntry> settingsOptions();

// The options of the table and the command line's own that take a value,
// without dashes, for the rules that look at the arguments before the parser.
QStringList valueOptionNames(const std::vector<OptionEntry>& table);

// A word of a choice and the list item it stands for.
struct Choice {
    QString key;
    QString item;
};
// The item a value names, by its key or by the item's own text, either in
// any case.
std::optional<QString> chosenItem(const QString& value, const QList<Choice>& choices);
// "karachi, isna, ...": the keys, for a message.
QString keysOf(const QList<Choice>& choices);
// "--method"
QString optionName(const QCommandLineOption& option);
// text, csv, json.
const QList<Choice>& formatChoices();

// "--place City, Country": the place's values, as a double click on its
// row of the city grid copies them.
Outcome applyPlace(Setup& s, const QString& value);
// "--adjust fajr=2,isha=-1".
Outcome applyAdjust(Setup& s, const QString& value);

// A wrong option or value: one line on standard error after the program's
// name; the status of a usage error.
int usageError(QTextStream& err, const QString& error);

} // namespace orvanta
