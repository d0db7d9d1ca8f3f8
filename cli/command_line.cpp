#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "cli/argument_rules.h"
#include "cli/cli_texts.h"
#include "cli/places_command.h"
#include "cli/stream_views.h"
#include "engine/prayer_calculator.h"
#include "report/prayer_report.h"
#include "report/timetable_data.h"
#include "settings/calc_settings.h"
#include "settings/city_database.h"
#include "settings/hijri_date.h"
#include "settings/locale_text.h"
#include "settings/qibla.h"
#include "settings/texts.h"
#include "settings/time_zone_rule.h"
#include "settings/zone_offset.h"

namespace orvanta {
namespace {

// What applying one option came to.
struct Outcome {
    enum Kind { Applied, Usage, Failed };
    Kind kind = Applied;
    QString error;  // with Usage: the line(s) for standard error
};

Outcome applied() { return {}; }
Outcome usage(const QString& error) { return {Outcome::Usage, error}; }
// The message has gone to standard error already.
Outcome failed() { return {Outcome::Failed, {}}; }

// What the options work on.
struct Setup {
    CommandLineSettings& settings;
    const QLocale& locale;
    const CommandLineContext& context;
    StreamMessages& messages;
    bool placeGiven = false;
};

// One option and what it does; `value` is empty when the option is not
// given, and the empty text for a given switch.
using Apply = std::function<Outcome(Setup&, const std::optional<QString>& value)>;
struct OptionEntry {
    QCommandLineOption option;
    Apply apply;
};

// A word of a choice and the list item it stands for.
struct Choice {
    QString key;
    QString item;
};

// The item a value names, by its key or by the item's own text, either in
// any case.
std::optional<QString> chosenItem(const QString& value, const QList<Choice>& choices) {
    for (const Choice& c : choices) {
        if (value.compare(c.key, Qt::CaseInsensitive) == 0 ||
            value.compare(c.item, Qt::CaseInsensitive) == 0) {
            return c.item;
        }
    }
    return std::nullopt;
}

QString keysOf(const QList<Choice>& choices) {
    QStringList keys;
    for (const Choice& c : choices) {
        keys << c.key;
    }
    return keys.join(QStringLiteral(", "));
}

QString optionName(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().constFirst();
}

QList<Choice> itemChoices(const QStringList& keys, const QStringList& items) {
    QList<Choice> choices;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        choices.append({keys[i], items.value(i)});
    }
    return choices;
}

const QList<Choice>& methodChoices() {
    static const QList<Choice> choices = itemChoices(
        {QStringLiteral("karachi"), QStringLiteral("isna"), QStringLiteral("mwl"),
         QStringLiteral("makkah"), QStringLiteral("egypt"), QStringLiteral("kuwait"),
         QStringLiteral("custom"), QStringLiteral("gulf"), QStringLiteral("dubai"),
         QStringLiteral("qatar"), QStringLiteral("moonsighting"), QStringLiteral("singapore"),
         QStringLiteral("jakim"), QStringLiteral("kemenag"), QStringLiteral("diyanet"),
         QStringLiteral("tehran"), QStringLiteral("jafari"), QStringLiteral("uoif"),
         QStringLiteral("russia"), QStringLiteral("tunisia"), QStringLiteral("algeria"),
         QStringLiteral("morocco"), QStringLiteral("jordan"), QStringLiteral("makkah-ramadan")},
        texts::calcMethodItems);
    return choices;
}

const QList<Choice>& asrChoices() {
    static const QList<Choice> choices =
        itemChoices({QStringLiteral("shafii"), QStringLiteral("hanafi")}, texts::asrJuristicItems);
    return choices;
}

const QList<Choice>& highLatChoices() {
    static const QList<Choice> choices =
        itemChoices({QStringLiteral("none"), QStringLiteral("midnight"), QStringLiteral("seventh"),
                     QStringLiteral("angle")},
                    texts::highLatItems);
    return choices;
}

enum class OutputForm { Text, Csv, Json };

const QList<Choice>& formatChoices() {
    static const QList<Choice> choices{{QStringLiteral("text"), QStringLiteral("text")},
                                       {QStringLiteral("csv"), QStringLiteral("csv")},
                                       {QStringLiteral("json"), QStringLiteral("json")}};
    return choices;
}

// The option kinds of the table, each a few lines.

using TextSetter = void (CommandLineSettings::*)(const QString&);

OptionEntry textOption(const QString& name, const QString& help, const QString& valueName,
                       TextSetter set) {
    return {QCommandLineOption(name, help, valueName),
            [set](Setup& s, const std::optional<QString>& value) {
                if (value) {
                    (s.settings.*set)(*value);
                }
                return applied();
            }};
}

OptionEntry choiceOption(const QString& name, const QString& help, const QString& valueName,
                         const QList<Choice>& choices, TextSetter set) {
    QCommandLineOption option(name, help, valueName);
    return {option, [option, &choices, set](Setup& s, const std::optional<QString>& value) {
                if (!value) {
                    return applied();
                }
                const std::optional<QString> item = chosenItem(*value, choices);
                if (!item) {
                    return usage(cli_texts::badChoice.arg(optionName(option), *value,
                                                          keysOf(choices)));
                }
                (s.settings.*set)(*item);
                return applied();
            }};
}

OptionEntry parameterOption(const QString& name, const QString& help, CustomParameter which) {
    QCommandLineOption option(name, help, cli_texts::numberValue);
    return {option, [option, which](Setup& s, const std::optional<QString>& value) {
                if (value) {
                    // The window stops silently at a half-typed number; an
                    // option is typed whole, so such a value is a mistake.
                    try {
                        parseNumber(*value, s.locale);
                    } catch (const ConversionError&) {
                        return usage(cli_texts::badNumber.arg(optionName(option), *value));
                    }
                    s.settings.setParameterText(which, *value);
                }
                return applied();
            }};
}

// "fajr=2,isha=-1": whole minutes by time name, any case, each name once at
// most; the times not named stay at zero.
Outcome applyAdjust(Setup& s, const QString& value) {
    static const QStringList names{QStringLiteral("fajr"),  QStringLiteral("sunrise"),
                                   QStringLiteral("dhuhr"), QStringLiteral("asr"),
                                   QStringLiteral("maghrib"), QStringLiteral("isha")};
    Adjustments minutes{};
    std::array<bool, prayerCount> named{};
    for (const QString& part : value.split(QLatin1Char(','))) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const qsizetype which = eq < 0 ? -1 : names.indexOf(part.left(eq).trimmed().toLower());
        bool ok = false;
        const QString number = eq < 0 ? QString() : part.mid(eq + 1).trimmed();
        // Digits and a sign only: "+2", "-1", "2", never "2.5" or "0x2".
        const int n = number.toInt(&ok, 10);
        if (which < 0 || !ok || named[static_cast<std::size_t>(which)] ||
            n < -adjustmentLimit || n > adjustmentLimit) {
            return usage(cli_texts::badAdjust.arg(value));
        }
        named[static_cast<std::size_t>(which)] = true;
        minutes[static_cast<std::size_t>(which)] = n;
    }
    s.settings.setAdjustments(minutes);
    return applied();
}

Outcome applyPlace(Setup& s, const QString& value) {
    // The last comma: generated city names hold commas of their own
    // ("Warton (England, 54.147, -2.764)"), the country names hold none.
    const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
    const QString city = comma < 0 ? QString() : value.left(comma).trimmed();
    const QString country = comma < 0 ? QString() : value.mid(comma + 1).trimmed();
    if (city.isEmpty() || country.isEmpty()) {
        return usage(cli_texts::badPlace.arg(value));
    }
    const QString& path = s.context.worldDbPath;
    if (path.isEmpty()) {
        s.messages.show(cli_texts::errorPrefix + cli_texts::noWorldDb);
        return failed();
    }
    std::vector<CityRecord> places;
    int skipped = 0;
    QString nearest;
    try {
        CityDatabase db(path);
        PlaceFinder finder(db);
        // A row without usable coordinates would only fail at the
        // calculation, with a message about a time zone or a number.
        places = usablePlaces(finder.find(city, country), skipped);
        if (places.empty() && skipped == 0) {
            nearest = didYouMean(finder, city, country);
        }
    } catch (const DbError& e) {
        s.messages.show(cityDbErrorText(path, e));
        return failed();
    }
    const QString shownPath = QDir::toNativeSeparators(path);
    if (places.empty()) {
        return usage(cli_texts::unknownPlace.arg(value, shownPath) + nearest +
                     (skipped > 0 ? cli_texts::placesSkipped.arg(skipped) : QString()));
    }
    if (places.size() > 1) {
        QString error = cli_texts::severalPlaces.arg(value).arg(places.size()).arg(shownPath);
        for (const CityRecord& p : places) {
            error += QLatin1Char('\n') +
                     cli_texts::placeLine.arg(p.city, p.country, coordinateText(p.latitude, s.locale),
                                              coordinateText(p.longitude, s.locale));
        }
        return usage(error);
    }
    // What a double click on the place's grid row copies, as the grid shows
    // it, and the country it was found in.
    const CityRecord& place = places.front();
    s.settings.setCityText(place.city);
    s.settings.setCountryText(place.country);
    s.settings.setLatitudeText(coordinateText(place.latitude, s.locale));
    s.settings.setLongitudeText(coordinateText(place.longitude, s.locale));
    if (!place.timeZone.isEmpty()) {
        s.settings.setZoneText(place.timeZone);
    }
    s.placeGiven = true;
    return applied();
}

// The options that set the settings, in the order they are applied: the
// method before the parameter edits, so that a given --isha-minutes wins over
// the 90.0 that Umm al-Qura writes; --place before the values it sets, so
// that those given as well win; the time zone after the longitude, which
// --place derives it from.
std::vector<OptionEntry> settingsOptions() {
    namespace t = cli_texts;
    using S = CommandLineSettings;
    std::vector<OptionEntry> table{
        choiceOption(QStringLiteral("method"), t::methodHelp, t::methodValue, methodChoices(),
                     &S::setCalcMethodItem),
        choiceOption(QStringLiteral("asr"), t::asrHelp, t::asrValue, asrChoices(),
                     &S::setAsrJuristicItem),
        choiceOption(QStringLiteral("high-lat"), t::highLatHelp, t::asrValue, highLatChoices(),
                     &S::setHighLatItem),
        parameterOption(QStringLiteral("dhuhr-minutes"), t::dhuhrMinutesHelp,
                        CustomParameter::DhuhrMinutes),
        parameterOption(QStringLiteral("maghrib-minutes"), t::maghribMinutesHelp,
                        CustomParameter::MaghribMinutes),
        parameterOption(QStringLiteral("isha-minutes"), t::ishaMinutesHelp,
                        CustomParameter::IshaMinutes),
        parameterOption(QStringLiteral("fajr-angle"), t::fajrAngleHelp,
                        CustomParameter::FajrAngle),
        parameterOption(QStringLiteral("maghrib-angle"), t::maghribAngleHelp,
                        CustomParameter::MaghribAngle),
        parameterOption(QStringLiteral("isha-angle"), t::ishaAngleHelp,
                        CustomParameter::IshaAngle),
        {QCommandLineOption(QStringLiteral("adjust"), t::adjustHelp, t::adjustValue),
         [](Setup& s, const std::optional<QString>& value) {
             return value ? applyAdjust(s, *value) : applied();
         }},
        {QCommandLineOption(QStringLiteral("no-round-tz"), t::noRoundTzHelp),
         [](Setup& s, const std::optional<QString>& value) {
             s.settings.setRoundTimeZone(!value);
             return applied();
         }},
        {QCommandLineOption(QStringLiteral("place"), t::placeHelp, t::placeValue),
         [](Setup& s, const std::optional<QString>& value) {
             return value ? applyPlace(s, *value) : applied();
         }},
        {QCommandLineOption(QStringLiteral("summer-time"), t::summerTimeHelp),
         [](Setup& s, const std::optional<QString>& value) {
             if (value) {
                 s.settings.setSummerTime(true);
             }
             return applied();
         }},
        {QCommandLineOption(QStringLiteral("zone"), t::zoneHelp, t::zoneValue),
         [](Setup& s, const std::optional<QString>& value) {
             // A zone would do nothing without the box, so naming one ticks it.
             if (value) {
                 s.settings.setZoneText(*value);
                 s.settings.setSummerTime(true);
             }
             return applied();
         }},
        {QCommandLineOption(QStringLiteral("hijri"), t::hijriHelp),
         [](Setup& s, const std::optional<QString>& value) {
             if (value) {
                 s.settings.setShowHijriDate(true);
             }
             return applied();
         }},
        {QCommandLineOption(QStringLiteral("hijri-correction"), t::hijriCorrectionHelp,
                            t::hijriCorrectionValue),
         [](Setup& s, const std::optional<QString>& value) {
             if (!value) {
                 return applied();
             }
             const std::optional<int> days = parseInteger(*value, s.locale);
             if (!days || *days < minHijriCorrection || *days > maxHijriCorrection) {
                 return usage(t::badHijriCorrection.arg(*value)
                                  .arg(minHijriCorrection)
                                  .arg(maxHijriCorrection));
             }
             s.settings.setHijriCorrection(*days);
             return applied();
         }},
        textOption(QStringLiteral("city"), t::cityHelp, t::textValue, &S::setCityText),
        textOption(QStringLiteral("country"), t::countryHelp, t::textValue, &S::setCountryText),
        textOption(QStringLiteral("lat"), t::latHelp, t::numberValue, &S::setLatitudeText),
        textOption(QStringLiteral("lon"), t::lonHelp, t::numberValue, &S::setLongitudeText),
        {QCommandLineOption(QStringLiteral("tz"), t::tzHelp, t::numberValue),
         [](Setup& s, const std::optional<QString>& value) {
             if (value) {
                 s.settings.setTimeZoneText(*value);
             } else if (s.placeGiven && !s.settings.summerTime()) {
                 // With summer time the zone gives the offset, and the
                 // longitude rule does not apply.
                 const int before = s.messages.shown();
                 s.settings.setTimeZoneText(timeZoneFromLongitude(s.settings.longitudeText(),
                                                                  s.settings.roundTimeZone(),
                                                                  s.messages, s.locale));
                 if (s.messages.shown() != before) {
                     return failed();
                 }
             }
             return applied();
         }},
    };
    return table;
}

// The options of the table and the command line's own that take a value,
// without dashes, for the rules that look at the arguments before the parser.
QStringList valueOptionNames(const std::vector<OptionEntry>& table) {
    QStringList names{QStringLiteral("date"), QStringLiteral("locale"), QStringLiteral("format")};
    for (const OptionEntry& entry : table) {
        if (!entry.option.valueName().isEmpty()) {
            names << entry.option.names();
        }
    }
    return names;
}

QString helpText(const QCommandLineParser& parser) {
    // Qt names the program by the path it was started with; the usage line
    // names it as the user types it.
    QString text = parser.helpText();
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: %1 [options] %2")
               .arg(cli_texts::programName, cli_texts::commandSyntax) +
           text.mid(firstLineEnd);
}

// The user's locale as a named locale when the two agree on every form the
// reports read and write. The system locale answers each lookup through a
// query under a lock, and a timetable reads three numbers a day; a named
// locale has its forms at hand. Where the user has mixed the categories
// (numbers of one locale, times of another) the system locale stays.
QLocale userLocale() {
    const QLocale system = QLocale::system();
    const QLocale named(system.name());
    const auto forms = [](const QLocale& l) {
        const QDate date(2024, 12, 31);
        return QStringList{
            l.toString(date, shortDateFormat(l)),
            l.toString(date, QStringLiteral("dddd MMMM yyyy")),
            l.toString(QTime(1, 2, 3), longTimeFormat(l)),
            l.toString(QTime(23, 59, 58), longTimeFormat(l)),
            formatNumber(-1234.5678, l),
            l.decimalPoint(),
            l.groupSeparator(),
            l.zeroDigit(),
            l.negativeSign(),
            l.positiveSign(),
            l.exponential(),
        };
    };
    return forms(named) == forms(system) ? named : system;
}

}  // namespace

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err,
                   const CommandLineContext& context) {
    const auto wrong = [&err](const QString& error) {
        err << cli_texts::errorPrefix << error << '\n';
        err.flush();
        return exitUsage;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(cli_texts::description);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(cli_texts::commandName, cli_texts::commandHelp,
                                 cli_texts::commandSyntax);
    const QCommandLineOption dateOption(QStringLiteral("date"), cli_texts::dateHelp,
                                        cli_texts::dateValue);
    const QCommandLineOption localeOption(QStringLiteral("locale"), cli_texts::localeHelp,
                                          cli_texts::localeValue);
    const QCommandLineOption formatOption(QStringLiteral("format"), cli_texts::formatHelp,
                                          cli_texts::formatValue);
    parser.addOption(dateOption);
    const std::vector<OptionEntry> table = settingsOptions();
    for (const OptionEntry& entry : table) {
        parser.addOption(entry.option);
    }
    parser.addOption(localeOption);
    parser.addOption(formatOption);
    const QCommandLineOption listZonesOption(QStringLiteral("list-zones"),
                                             cli_texts::listZonesHelp);
    parser.addOption(listZonesOption);

    const SplitArguments split = takeNegativeDayCount(arguments, valueOptionNames(table));
    if (!parser.parse(split.arguments)) {
        return wrong(parser.errorText() + cli_texts::seeHelp);
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        out << helpText(parser);
        out.flush();
        return exitDone;
    }
    if (parser.isSet(versionOption)) {
        out << cli_texts::versionLine.arg(context.version) << '\n';
        out.flush();
        return exitDone;
    }
    if (parser.isSet(listZonesOption)) {
        for (const QString& id : knownZoneIds()) {
            out << id << '\n';
        }
        out.flush();
        return exitDone;
    }

    QStringList positional = parser.positionalArguments();
    if (split.dayCount) {
        positional.insert(std::min<qsizetype>(1, positional.size()), *split.dayCount);
    }
    if (positional.isEmpty()) {
        return wrong(cli_texts::noCommand + cli_texts::seeHelp);
    }
    const QString& command = positional.constFirst();
    if (command == cli_texts::places) {
        return runPlacesCommand(positional.mid(1), out, err, context);
    }
    const bool timetable = command == cli_texts::timetable;
    const bool qibla = command == cli_texts::qibla;
    if (!timetable && !qibla && command != cli_texts::report) {
        return wrong(cli_texts::unknownCommand.arg(command));
    }
    if (timetable && positional.size() < 2) {
        return wrong(cli_texts::noDayCount);
    }
    const qsizetype expected = timetable ? 2 : 1;
    if (positional.size() > expected) {
        return wrong(cli_texts::extraArgument.arg(positional[expected]));
    }

    QLocale locale = context.locale;
    if (parser.isSet(localeOption)) {
        const QString name = parser.value(localeOption);
        const QLocale named(name);
        // An unknown name gives the C locale rather than an error.
        if (named.language() == QLocale::C && name != QStringLiteral("C") &&
            name != QStringLiteral("POSIX")) {
            return wrong(cli_texts::badLocale.arg(name));
        }
        locale = named;
    }

    OutputForm form = OutputForm::Text;
    if (parser.isSet(formatOption)) {
        const QString value = parser.value(formatOption);
        const std::optional<QString> chosen = chosenItem(value, formatChoices());
        if (!chosen) {
            return wrong(cli_texts::badChoice.arg(optionName(formatOption), value,
                                                  keysOf(formatChoices())));
        }
        form = *chosen == QStringLiteral("csv")    ? OutputForm::Csv
               : *chosen == QStringLiteral("json") ? OutputForm::Json
                                                  : OutputForm::Text;
        if (qibla && form != OutputForm::Text) {
            return wrong(cli_texts::qiblaTextOnly);
        }
    }

    QDate date = context.today;
    if (parser.isSet(dateOption)) {
        const QString value = parser.value(dateOption);
        date = QDate::fromString(value, Qt::ISODate);
        if (!date.isValid() || date.toString(Qt::ISODate) != value ||
            date < StreamReportView::firstDate() || date > StreamReportView::lastDate()) {
            return wrong(cli_texts::badDate.arg(value,
                                                StreamReportView::firstDate().toString(Qt::ISODate),
                                                StreamReportView::lastDate().toString(Qt::ISODate)));
        }
    }

    // The day count as the window's edit would hold it, read as the report
    // reads it.
    QString dayCount;
    if (timetable) {
        dayCount = positional[1];
        const std::optional<int> n = parseInteger(dayCount, locale);
        if (!n || *n < 1 || *n > PrayerReport::maxTimetableDays) {
            return wrong(cli_texts::badDayCount.arg(dayCount).arg(PrayerReport::maxTimetableDays));
        }
    } else if (form != OutputForm::Text) {
        // The report's times as data are a timetable of its one day.
        dayCount = QStringLiteral("1");
    }

    PrayerCalculator calc;
    CommandLineSettings settings(calc, locale);
    StreamMessages messages(out, err);
    Setup setup{settings, locale, context, messages};
    for (const OptionEntry& entry : table) {
        const std::optional<QString> value =
            parser.isSet(entry.option) ? std::optional(parser.value(entry.option)) : std::nullopt;
        const Outcome outcome = entry.apply(setup, value);
        if (outcome.kind == Outcome::Usage) {
            return wrong(outcome.error);
        }
        if (outcome.kind == Outcome::Failed) {
            return exitMessage;
        }
    }

    if (qibla) {
        try {
            out << qiblaText(readQibla(settings.latitudeText(), settings.longitudeText(), locale),
                             locale)
                << '\n';
        } catch (const std::exception& e) {
            messages.show(QString::fromStdString(e.what()));
        }
        out.flush();
        return messages.shown() == 0 ? exitDone : exitMessage;
    }

    // Said here in the command line's words: the window's "Choose one from
    // the list" names a list the command line does not have.
    if (settings.summerTime()) {
        try {
            zoneFromText(settings.zoneText());
        } catch (const UnknownZoneError&) {
            const QString zone = settings.zoneText().trimmed();
            messages.show(zone.isEmpty() ? cli_texts::zoneMissing
                                         : cli_texts::zoneUnknown.arg(zone));
            return exitMessage;
        }
    }

    std::optional<TimetableDataWriter> writer;
    if (form != OutputForm::Text) {
        writer.emplace(out, form == OutputForm::Csv ? DataFormat::Csv : DataFormat::Json);
    }
    StreamReportView main(form == OutputForm::Text ? &out : nullptr, date, dayCount);
    PrayerReport report(calc, main, settings, messages, locale);
    if (writer) {
        report.setTimetableObserver(&*writer);
    }
    report.bCalcPTimesClick();
    if (writer) {
        writer->finish();
    }
    out.flush();

    // Also a finished timetable's note on its days without a time counts: a
    // script should learn that some cells are empty.
    return messages.shown() == 0 ? exitDone : exitMessage;
}

bool isCommandLine(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // The windows take no word of their own, only the toolkit's options
    // ("-platform offscreen"), so a word that is neither an option nor an
    // option's value is a command, perhaps mistyped, wherever it stands: the
    // command line says so.
    if (commandWord(arguments, valueOptionNames(settingsOptions()))) {
        return true;
    }
    static const QStringList options{QStringLiteral("-h"),        QStringLiteral("--help"),
                                     QStringLiteral("-?"),        QStringLiteral("--help-all"),
                                     QStringLiteral("-v"),        QStringLiteral("--version"),
                                     QStringLiteral("--list-zones")};
    return std::any_of(arguments.cbegin(), arguments.cend(),
                       [](const QString& a) { return options.contains(a); });
}

int commandLineMain(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(cli_texts::productName);
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_FILE_VERSION));
    QTextStream out(stdout, QIODevice::WriteOnly);
    QTextStream err(stderr, QIODevice::WriteOnly);
    const CommandLineContext context{
        QDate::currentDate(),
        userLocale(),
        locateWorldDb(QDir::currentPath(), QCoreApplication::applicationDirPath()),
        QStringLiteral(ORVANTA_FILE_VERSION),
    };
    const int status = runCommandLine(QCoreApplication::arguments(), out, err, context);
    // A full disk or a closed standard output must not pass for a report.
    if (!outputWritten(out, stdout, err)) {
        return exitMessage;
    }
    return status;
}

int noDisplayMain() {
    QTextStream err(stderr, QIODevice::WriteOnly);
    err << cli_texts::errorPrefix << cli_texts::noDisplay << '\n';
    err.flush();
    return exitUsage;
}

}  // namespace orvanta
