#include "cli/command_line.h"

#include "calendar/zone_offset.h"
#include "cli/argument_rules.h"
#include "cli/cli_texts.h"
#include "cli/month_command.h"
#include "cli/notes.h"
#include "cli/options.h"
#include "cli/places_command.h"
#include "cli/qibla_command.h"
#include "cli/report_command.h"
#include "cli/settings_check.h"
#include "cli/stream_views.h"
#include "cli/user_locale.h"
#include "i18n/language.h"
#include "i18n/text_form.h"
#include "places/city_database.h"
#include "report/prayer_report.h"
#include "settings/locale_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <optional>
#include <vector>

namespace orvanta {
namespace {

QString helpText(const QCommandLineParser& parser) {
    // Qt names the program by the path it was started with; the usage line
    // names it as the user types it.
    QString text = parser.helpText();
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    // Qt's own words for "Usage" and "[options]", in the language of the run.
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
    const QString options = QCoreApplication::translate("QCommandLineParser", "[options]");
    return usage.arg(cli_texts::programName + u' ' + options + u' ' + cli_texts::commandSyntax) +
           text.mid(firstLineEnd);
}

// The command line's own options, beside the table's.
struct OwnOptions {
    QCommandLineOption date{QStringLiteral("date"), cli_texts::dateHelp, cli_texts::dateValue};
    QCommandLineOption locale{QStringLiteral("locale"), cli_texts::localeHelp,
                              cli_texts::localeValue};
    QCommandLineOption format{QStringLiteral("format"), cli_texts::formatHelp,
                              cli_texts::formatValue};
    QCommandLineOption listZones{QStringLiteral("list-zones"), cli_texts::listZonesHelp};
    QCommandLineOption all{QStringLiteral("all"), cli_texts::allHelp};
    QCommandLineOption months{QStringLiteral("months"), cli_texts::monthsHelp,
                              cli_texts::monthsValue};
    QCommandLineOption output{QStringLiteral("output"), cli_texts::outputHelp,
                              cli_texts::outputValue};
    QCommandLineOption language{QStringLiteral("language"), cli_texts::languageHelp,
                                cli_texts::languageValue};
    // The values are words of the command line, as the language codes are.
    QCommandLineOption digits{QStringLiteral("digits"), cli_texts::digitsHelp,
                              QStringLiteral("own|latin")};
    QCommandLineOption clock{QStringLiteral("clock"), cli_texts::clockHelp,
                             QStringLiteral("24|12")};
};

const QList<Choice>& digitsChoices() {
    static const QList<Choice> choices{{QStringLiteral("own"), QStringLiteral("own")},
                                       {QStringLiteral("latin"), QStringLiteral("latin")}};
    return choices;
}

const QList<Choice>& clockChoices() {
    static const QList<Choice> choices{{QStringLiteral("24"), QStringLiteral("24")},
                                       {QStringLiteral("12"), QStringLiteral("12")}};
    return choices;
}

// The text form a run writes its text in, restored at its end, as the
// language is: CSV and JSON never pass through it anyway.
class RunTextForm {
public:
    explicit RunTextForm(const TextForm& form) : before_(textForm()) { setTextForm(form); }
    ~RunTextForm() { setTextForm(before_); }
    RunTextForm(const RunTextForm&) = delete;
    RunTextForm& operator=(const RunTextForm&) = delete;

private:
    TextForm before_;
};

// The value of --language among the arguments, read before the parser so
// that its help and errors are already in that language.
std::optional<QString> languageArgument(const QStringList& arguments) {
    const QString option = QStringLiteral("--language");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (arguments[i].startsWith(option + QLatin1Char('='))) {
            return arguments[i].mid(option.size() + 1);
        }
    }
    return std::nullopt;
}

// The translations a run installs, removed at its end: a program that runs
// the command line more than once (its tests) starts each in English.
class RunLanguage {
public:
    explicit RunLanguage(const QString& code) : before_(installedLanguage()) {
        installLanguage(code);
    }
    ~RunLanguage() { installLanguage(before_); }
    RunLanguage(const RunLanguage&) = delete;
    RunLanguage& operator=(const RunLanguage&) = delete;

private:
    QString before_;
};

// The forms of "month": the timetable's, and its pages.
const QList<Choice>& monthFormatChoices() {
    static const QList<Choice> choices =
        formatChoices() + QList<Choice>{{QStringLiteral("pdf"), QStringLiteral("pdf")}};
    return choices;
}

// The first option given that "places" does not use (all but --all), with
// its dashes ("--zone"), for its refusal; empty when there is none.
QString firstUnusedByPlaces(const QCommandLineParser& parser) {
    for (const QString& name : parser.optionNames()) {
        if (name != QLatin1String("all")) {
            return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        }
    }
    return {};
}

// What every command but "places" reads besides the settings.
struct Invocation {
    bool qibla = false;
    QLocale locale;
    OutputForm form = OutputForm::Text;
    QDate date;
    // The day count as the window's edit would hold it: "" for the report.
    QString dayCount;
    // "month": its first month, how many, and the PDF's file.
    bool month = false;
    int months = 1;
    bool pdf = false;
    QString output;
};

// "month YYYY-MM [--months N]": the first day, the count and the day count
// its days make as a timetable; false with the usage error in `error`.
bool readMonths(const QCommandLineParser& parser, const QStringList& positional,
                const OwnOptions& own, Invocation& run, QString& error) {
    if (positional.size() < 2) {
        error = cli_texts::noMonth;
        return false;
    }
    const QString text = positional[1];
    const QDate first = QDate::fromString(text + QStringLiteral("-01"), Qt::ISODate);
    const QDate firstMonth(StreamReportView::firstDate().year(),
                           StreamReportView::firstDate().month(), 1);
    // The picker's first date is within its month; that month's days before
    // it cannot be computed, so the first whole month is the next one.
    const QDate firstWhole =
        StreamReportView::firstDate().day() == 1 ? firstMonth : firstMonth.addMonths(1);
    if (!first.isValid() || first.toString(QStringLiteral("yyyy-MM")) != text ||
        first < firstWhole || first > StreamReportView::lastDate()) {
        error = cli_texts::badMonth.arg(
            text, firstWhole.toString(QStringLiteral("yyyy-MM")),
            StreamReportView::lastDate().toString(QStringLiteral("yyyy-MM")));
        return false;
    }
    if (parser.isSet(own.months)) {
        const QString count = parser.value(own.months);
        const std::optional<int> n = parseInteger(count, QLocale::c());
        if (!n || *n < 1 || *n > maxMonths) {
            error = cli_texts::badMonthCount.arg(count).arg(maxMonths);
            return false;
        }
        run.months = *n;
    }
    const QDate last = first.addMonths(run.months).addDays(-1);
    if (!last.isValid() || last > StreamReportView::lastDate()) {
        error = cli_texts::monthsPastLastDate.arg(
            QString::number(run.months), text,
            StreamReportView::lastDate().toString(QStringLiteral("yyyy-MM")));
        return false;
    }
    run.date = first;
    run.dayCount = QString::number(first.daysTo(last) + 1);
    return true;
}

// The command and the values of the command line's own options, or the
// usage error that stops the run. `positional` starts with the command.
std::optional<Invocation> readInvocation(const QCommandLineParser& parser,
                                         const QStringList& positional, const OwnOptions& own,
                                         const CommandLineContext& context, QString& error) {
    const QString& command = positional.constFirst();
    const bool timetable = command == cli_texts::timetable;
    Invocation run;
    run.qibla = command == cli_texts::qibla;
    run.month = command == cli_texts::month;
    if (!timetable && !run.qibla && !run.month && command != cli_texts::report) {
        error = cli_texts::unknownCommand.arg(command);
        return std::nullopt;
    }
    if (timetable && positional.size() < 2) {
        error = cli_texts::noDayCount;
        return std::nullopt;
    }
    if (!run.month) {
        for (const QCommandLineOption* option : {&own.months, &own.output}) {
            if (parser.isSet(*option)) {
                error = cli_texts::monthOptionOnly.arg(optionName(*option));
                return std::nullopt;
            }
        }
    }
    const qsizetype expected = timetable || run.month ? 2 : 1;
    if (positional.size() > expected) {
        error = cli_texts::extraArgument.arg(positional[expected]);
        return std::nullopt;
    }

    run.locale = context.locale;
    if (parser.isSet(own.locale)) {
        const QString name = parser.value(own.locale);
        const QLocale named(name);
        // An unknown name gives the C locale rather than an error.
        if (named.language() == QLocale::C && name != QStringLiteral("C") &&
            name != QStringLiteral("POSIX")) {
            error = cli_texts::badLocale.arg(name);
            return std::nullopt;
        }
        run.locale = named;
    }

    if (parser.isSet(own.format)) {
        const QString value = parser.value(own.format);
        const std::optional<QString> chosen = chosenItem(value, formatChoices());
        if (run.month && !chosen && chosenItem(value, monthFormatChoices())) {
            run.pdf = true;
        } else if (!chosen) {
            if (chosenItem(value, monthFormatChoices())) {
                error = cli_texts::monthOptionOnly.arg(optionName(own.format) + QLatin1Char(' ') +
                                                       value);
                return std::nullopt;
            }
            error = cli_texts::badChoice.arg(
                optionName(own.format), value,
                keysOf(run.month ? monthFormatChoices() : formatChoices()));
            return std::nullopt;
        }
        run.form = !chosen                             ? OutputForm::Text
                   : *chosen == QStringLiteral("csv")  ? OutputForm::Csv
                   : *chosen == QStringLiteral("json") ? OutputForm::Json
                                                       : OutputForm::Text;
        if (run.qibla && run.form != OutputForm::Text) {
            error = cli_texts::qiblaTextOnly;
            return std::nullopt;
        }
    }

    if (run.month) {
        if (parser.isSet(own.date)) {
            error = cli_texts::monthTakesNoDate;
            return std::nullopt;
        }
        if (run.pdf != parser.isSet(own.output)) {
            error = run.pdf ? cli_texts::pdfNeedsOutput : cli_texts::outputPdfOnly;
            return std::nullopt;
        }
        run.output = parser.value(own.output);
        if (!readMonths(parser, positional, own, run, error)) {
            return std::nullopt;
        }
        return run;
    }

    run.date = context.today;
    if (parser.isSet(own.date)) {
        const QString value = parser.value(own.date);
        run.date = QDate::fromString(value, Qt::ISODate);
        if (!run.date.isValid() || run.date.toString(Qt::ISODate) != value ||
            run.date < StreamReportView::firstDate() || run.date > StreamReportView::lastDate()) {
            error = cli_texts::badDate.arg(value, StreamReportView::firstDate().toString(Qt::ISODate),
                                           StreamReportView::lastDate().toString(Qt::ISODate));
            return std::nullopt;
        }
    }

    // Read as the report reads the window's edit.
    if (timetable) {
        run.dayCount = positional[1];
        const std::optional<int> n = parseInteger(run.dayCount, run.locale);
        if (!n || *n < 1 || *n > PrayerReport::maxTimetableDays) {
            error = cli_texts::badDayCount.arg(run.dayCount).arg(PrayerReport::maxTimetableDays);
            return std::nullopt;
        }
        // A wrong value like the others, said before any row is written.
        if (run.date.addDays(*n - 1) > StreamReportView::lastDate()) {
            error = cli_texts::timetablePastLastDate.arg(
                run.dayCount, run.date.toString(Qt::ISODate),
                StreamReportView::lastDate().toString(Qt::ISODate));
            return std::nullopt;
        }
    } else if (run.form != OutputForm::Text) {
        // The report's times as data are a timetable of its one day.
        run.dayCount = QStringLiteral("1");
    }
    return run;
}

// Applies the table's options in its order; the exit status that stops the
// run, or nothing to go on.
std::optional<int> applyOptions(const std::vector<OptionEntry>& table,
                                const QCommandLineParser& parser, Setup& setup,
                                QTextStream& err) {
    for (const OptionEntry& entry : table) {
        const std::optional<QString> value =
            parser.isSet(entry.option) ? std::optional(parser.value(entry.option)) : std::nullopt;
        const Outcome outcome = entry.apply(setup, value);
        if (outcome.kind == Outcome::Usage) {
            return usageError(err, outcome.error);
        }
        if (outcome.kind == Outcome::Failed) {
            return exitMessage;
        }
    }
    return std::nullopt;
}

}  // namespace

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err,
                   const CommandLineContext& context) {
    const std::optional<QString> asked = languageArgument(arguments);
    if (asked && !isKnownLanguage(*asked)) {
        return usageError(err, cli_texts::badLanguage.arg(*asked) + cli_texts::seeHelp);
    }
    const RunLanguage language(asked ? *asked : context.language);
    QCommandLineParser parser;
    parser.setApplicationDescription(cli_texts::description);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(cli_texts::commandName, cli_texts::commandHelp,
                                 cli_texts::commandSyntax);
    const OwnOptions own;
    parser.addOption(own.date);
    const std::vector<OptionEntry> table = settingsOptions();
    for (const OptionEntry& entry : table) {
        parser.addOption(entry.option);
    }
    parser.addOption(own.locale);
    parser.addOption(own.format);
    parser.addOption(own.listZones);
    parser.addOption(own.all);
    parser.addOption(own.months);
    parser.addOption(own.output);
    parser.addOption(own.language);
    parser.addOption(own.digits);
    parser.addOption(own.clock);

    const SplitArguments split = takeNegativeDayCount(arguments, valueOptionNames(table));
    if (!parser.parse(split.arguments)) {
        return usageError(err, parser.errorText() + cli_texts::seeHelp);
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
    if (parser.isSet(own.listZones)) {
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
        return usageError(err, cli_texts::noCommand + cli_texts::seeHelp);
    }
    if (positional.constFirst() == cli_texts::places) {
        // Refused as qibla refuses --format: an option that changes nothing
        // would let the user believe it did.
        const QString unused = firstUnusedByPlaces(parser);
        if (!unused.isEmpty()) {
            return usageError(err, printableText(cli_texts::placesOptionUnused.arg(unused)));
        }
        return runPlacesCommand(positional.mid(1), parser.isSet(own.all), out, err, context);
    }
    if (parser.isSet(own.all)) {
        return usageError(err, cli_texts::allPlacesOnly);
    }
    QString error;
    const std::optional<Invocation> run =
        readInvocation(parser, positional, own, context, error);
    if (!run) {
        return usageError(err, error);
    }

    // The text's digits and clock, read before the settings like every
    // option of the command line's own.
    Digits digits = Digits::Own;
    Clock clock = Clock::Hours24;
    if (parser.isSet(own.digits)) {
        const std::optional<QString> chosen = chosenItem(parser.value(own.digits), digitsChoices());
        if (!chosen) {
            return usageError(err, cli_texts::badChoice.arg(optionName(own.digits),
                                                            parser.value(own.digits),
                                                            keysOf(digitsChoices())));
        }
        digits = *chosen == QStringLiteral("latin") ? Digits::Latin : Digits::Own;
    }
    if (parser.isSet(own.clock)) {
        const std::optional<QString> chosen = chosenItem(parser.value(own.clock), clockChoices());
        if (!chosen) {
            return usageError(err, cli_texts::badChoice.arg(optionName(own.clock),
                                                            parser.value(own.clock),
                                                            keysOf(clockChoices())));
        }
        clock = *chosen == QStringLiteral("12") ? Clock::Hours12 : Clock::Hours24;
    }
    // The territory of --locale where given, else the environment's, as the
    // windows take it.
    const LocaleChoice display{installedLanguage(),
                               parser.isSet(own.locale) ? run->locale.name() : context.localeName};
    const RunTextForm runForm(run->form == OutputForm::Text
                                  ? TextForm(languageLocale(display), digits, clock)
                                  : TextForm());

    CommandLineSettings settings(run->locale);
    StreamMessages messages(out, err);
    Setup setup{settings, run->locale, context, messages, false, {}};
    if (const std::optional<int> stop = applyOptions(table, parser, setup, err)) {
        return *stop;
    }
    if (const std::optional<QString> fault = run->qibla ? coordinateFault(settings, run->locale)
                                                        : settingsFault(settings, run->locale)) {
        return usageError(err, *fault);
    }
    if (run->qibla) {
        return runQiblaCommand(settings, messages, out, run->locale);
    }
    for (const QString& note :
         settingsNotes(parser, settings, setup.placeZone, run->date, run->locale)) {
        messages.note(note);
    }
    if (run->pdf) {
        return runMonthPdf(settings, messages, run->locale, run->date, run->months, run->output,
                           context.today);
    }
    // A month's rows as text or data are a timetable of its days.
    return runReportCommand(settings, messages, out, run->locale, run->date, run->dayCount,
                            run->form);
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
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Drawing a PDF needs Qt Gui's fonts, which need a platform: the
    // offscreen one, so that the PDF is made the same with a display or
    // without. Every other command stays on Qt Core.
    std::optional<QCoreApplication> core;
    std::optional<QGuiApplication> gui;
    if (wantsMonthPdf(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The platform's start-up remarks (no runtime folder on a server)
        // are no news to someone who asked for a file.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        gui.emplace(argc, argv);
        qInstallMessageHandler(previous);
    } else {
        core.emplace(argc, argv);
    }
    QCoreApplication::setApplicationName(cli_texts::productName);
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_FILE_VERSION));
    QTextStream out(stdout, QIODevice::WriteOnly);
    QTextStream err(stderr, QIODevice::WriteOnly);
    const LocaleChoice environment = languageFromEnvironment();
    const CommandLineContext context{
        QDate::currentDate(),
        userLocale(),
        locateWorldDb(QDir::currentPath(), QCoreApplication::applicationDirPath()),
        QStringLiteral(ORVANTA_FILE_VERSION),
        environment.language,
        environment.localeName,
    };
    const int status = runCommandLine(QCoreApplication::arguments(), out, err, context);
    // A full disk or a closed standard output must not pass for a report.
    if (!outputWritten(out, stdout, err)) {
        return exitMessage;
    }
    return status;
}

int noDisplayMain(const QStringList& displays) {
    QTextStream err(stderr, QIODevice::WriteOnly);
    QStringList quoted;
    for (const QString& display : displays) {
        // The names come from the environment, as the user set them.
        quoted << QLatin1Char('"') + printableText(display) + QLatin1Char('"');
    }
    err << cli_texts::errorPrefix
        << (quoted.isEmpty() ? cli_texts::noDisplay
                             : cli_texts::displayUnreachable.arg(quoted.join(QStringLiteral(", "))))
        << '\n';
    err.flush();
    return exitUsage;
}

}  // namespace orvanta
