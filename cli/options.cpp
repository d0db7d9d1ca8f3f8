/*
 * Defines the options that fill the settings, as a table that pairs each QCommandLineOption with a
 * function applying its value to a Setup. The function gets no value when the option was not
 * given, which matters to the few that act on absence. Its Outcome says whether the value was
 * applied, was a usage error, or failed with a message already shown. The time zone entry reads
 * what other entries write, so it stands last and has to be applied after them.
 */
#include "cli/options.h"

#include "calendar/hijri_date.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/stream_views.h"
#include "engine/authority_methods.h"
#include "settings/congregation.h"
#include "settings/locale_text.h"
#include "settings/texts.h"
#include "settings/time_zone_rule.h"

#include <array>
#include <string_view>

namespace orvanta {
namespace {

// Pairs by position, so `keys` must follow the order of `items`. A key beyond the end of `items`
// gets an empty item, since value() does not fail on a bad index.
QList<Choice> itemChoices(const QStringList& keys, const QStringList& items) {
    QList<Choice> choices;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        choices.append({keys[i], items.value(i)});
    }
    return choices;
}

QString fromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Each method by the word its row names, the seven's and the authorities'.
const QList<Choice>& methodChoices() {
    // Built on the first call and kept until the program ends; the option functions hold a
    // reference to this list, so it must not be a local copy.
    static const QList<Choice> choices = [] {
        QList<Choice> c;
        // One index reads both the key and the item text, so the two lists must keep the same
        // order.
        for (std::size_t i = 0; i < methodCount; ++i) {
            c.append({fromUtf16(methodKeys[i]), texts::tableMethodItems.value(qsizetype(i))});
        }
        for (const AuthorityMethod& m : authorityMethods) {
            c.append({fromUtf16(m.key), fromUtf16(m.itemText)});
        }
        return c;
    }();
    return choices;
}

// The words stand in the order of asrJuristicItems: "shafii" takes its first item and "hanafi" its
// second. Reordering either list alone would silently swap the choices.
const QList<Choice>& asrChoices() {
    static const QList<Choice> choices =
        itemChoices({QStringLiteral("shafii"), QStringLiteral("hanafi")}, texts::asrJuristicItems);
    return choices;
}

// As with the Asr choices, the four words must follow the order of highLatItems.
const QList<Choice>& highLatChoices() {
    static const QList<Choice> choices =
        itemChoices({QStringLiteral("none"), QStringLiteral("midnight"), QStringLiteral("seventh"),
                     QStringLiteral("angle")},
                    texts::highLatItems);
    return choices;
}

// The option kinds of the table, each a few lines.

using TextSetter = void (CommandLineSettings::*)(const QString&);

// Hands the text to the setter as typed, without any check here. Without the option the setter is
// not called, so a value already in the settings stays.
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

// `choices` is captured by reference and must outlive the table, which the function-local statics
// do; a temporary list would dangle. `option` is copied, as the function needs its name for the
// error after this call has returned.
OptionEntry choiceOption(const QString& name, const QString& help, const QString& valueName,
                         const QList<Choice>& choices, TextSetter set) {
    QCommandLineOption option(name, help, valueName);
    return {option, [option, &choices, set](Setup& s, const std::optional<QString>& value) {
                if (!value) {
                    return applied();
                }
                // What is stored is the item's text in its own spelling, never the word the user
                // typed.
                const std::optional<QString> item = chosenItem(*value, choices);
                if (!item) {
                    return usage(
                        cli_texts::badChoice.arg(optionName(option), *value, keysOf(choices)));
                }
                (s.settings.*set)(*item);
                return applied();
            }};
}

// The number is parsed only to refuse a bad one; the settings receive the text itself, which is
// read again later in the same locale.
OptionEntry parameterOption(const QString& name, const QString& help, CustomParameter which) {
    QCommandLineOption option(name, help, cli_texts::numberValue);
    return {option, [option, which](Setup& s, const std::optional<QString>& value) {
                if (value) {
                    // The window stops silently at a half-typed number; an
                    // option is typed whole, so such a value is a mistake.
                    // An empty one is the empty edit, which the window takes
                    // (an empty Maghrib angle leaves Maghrib at its minutes).
                    if (!value->trimmed().isEmpty()) {
                        // The result is dropped on purpose: only whether parseNumber throws counts
                        // here.
                        try {
                            parseNumber(*value, s.locale);
                        } catch (const ConversionError&) {
                            return usage(cli_texts::badNumber.arg(optionName(option), *value));
                        }
                    }
                    s.settings.setParameterText(which, *value);
                }
                return applied();
            }};
}

} // namespace

// Compares the whole value with key and item, ignoring case but not blanks around it. "HANAFI"
// therefore finds the key "hanafi" and gives its item text. The first match wins, so an earlier
// entry hides a later one with the same word.
std::optional<QString> chosenItem(const QString& value, const QList<Choice>& choices) {
    for (const Choice& c : choices) {
        if (value.compare(c.key, Qt::CaseInsensitive) == 0 ||
            value.compare(c.item, Qt::CaseInsensitive) == 0) {
            return c.item;
        }
    }
    return std::nullopt;
}

// Joins the keys for an error message, so a wrong --asr is answered with "shafii, hanafi".
QString keysOf(const QList<Choice>& choices) {
    QStringList keys;
    for (const Choice& c : choices) {
        keys << c.key;
    }
    return keys.join(QStringLiteral(", "));
}

// Takes the first name the option was made with; the list must not be empty, as constFirst does
// not check.
QString optionName(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().constFirst();
}

// Key and item are the same word, so chosenItem turns "CSV" into "csv" and later code can compare
// exactly.
const QList<Choice>& formatChoices() {
    static const QList<Choice> choices{{QStringLiteral("text"), QStringLiteral("text")},
                                       {QStringLiteral("csv"), QStringLiteral("csv")},
                                       {QStringLiteral("json"), QStringLiteral("json")}};
    return choices;
}

// Whole minutes by time name, any case, each name once at most; the times
// not named stay at zero.
Outcome applyAdjust(Setup& s, const QString& value) {
    // The position in this list is the index into Adjustments, so the order must match the one
    // used there.
    static const QStringList names{QStringLiteral("fajr"),    QStringLiteral("sunrise"),
                                   QStringLiteral("dhuhr"),   QStringLiteral("asr"),
                                   QStringLiteral("maghrib"), QStringLiteral("isha")};
    // Starts from zero and not from the current settings, so a second call replaces the earlier
    // adjustments instead of adding to them.
    Adjustments minutes{};
    std::array<bool, prayerCount> named{};
    // An empty value still splits into one empty part, which has no "=" and so is a usage error.
    for (const QString& part : value.split(QLatin1Char(','))) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const qsizetype which = eq < 0 ? -1 : names.indexOf(part.left(eq).trimmed().toLower());
        bool ok = false;
        const QString number = eq < 0 ? QString() : part.mid(eq + 1).trimmed();
        // Digits and a sign only: "+2", "-1", "2", never "2.5" or "0x2".
        const int n = number.toInt(&ok, 10);
        // The order of the tests matters: an unknown name is -1 and must be caught before it is
        // used as an index. A missing number, or one too large for an int, leaves `ok` false.
        if (which < 0 || !ok || named[static_cast<std::size_t>(which)] || n < -adjustmentLimit ||
            n > adjustmentLimit) {
            return usage(cli_texts::badAdjust.arg(value));
        }
        named[static_cast<std::size_t>(which)] = true;
        minutes[static_cast<std::size_t>(which)] = n;
    }
    // Stored only when every part was good, so an error leaves the settings as they were.
    // "fajr=2,isha=-1" arrives here as 2, 0, 0, 0, 0, -1.
    s.settings.setAdjustments(minutes);
    return applied();
}

// The congregation by prayer name, any case, each once at most; the rows not
// named keep their start values. Naming any ticks "Show Congregation Times".
Outcome applyIqama(Setup& s, const QString& value) {
    // The position is the row of the congregation table. Sunrise has no row, so these indexes
    // differ from those of applyAdjust after "fajr": "dhuhr" is 1 here and 2 there.
    static const QStringList names{QStringLiteral("fajr"), QStringLiteral("dhuhr"),
                                   QStringLiteral("asr"),  QStringLiteral("maghrib"),
                                   QStringLiteral("isha"), QStringLiteral("jumuah")};
    // Works on a copy of the current settings, which is how rows not named keep their times and
    // how a bad part changes nothing.
    CongregationSettings congregation = s.settings.congregation();
    std::array<bool, congregationRowCount> named{};
    // An empty value is allowed here: it gives no parts, where split would give one empty part and
    // an error. The times then stay as they are and are just shown.
    const QStringList parts =
        value.trimmed().isEmpty() ? QStringList() : value.split(QLatin1Char(','));
    for (const QString& part : parts) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const qsizetype which = eq < 0 ? -1 : names.indexOf(part.left(eq).trimmed().toLower());
        const std::optional<CongregationTime> time =
            eq < 0 ? std::nullopt : congregationTimeFromText(part.mid(eq + 1));
        // A name given twice is refused rather than letting the last one win. As above, -1 has to
        // be caught before the index is used. The error quotes the one bad part, not the whole
        // value.
        if (which < 0 || !time || named[static_cast<std::size_t>(which)]) {
            return usage(cli_texts::badIqama.arg(part));
        }
        named[static_cast<std::size_t>(which)] = true;
        congregation.times[static_cast<std::size_t>(which)] = *time;
    }
    congregation.show = true;
    s.settings.setCongregation(congregation);
    return applied();
}

// Builds a new table on each call. The entries capture only copies and references to static lists,
// so a table stays valid wherever it is moved.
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
        parameterOption(QStringLiteral("fajr-angle"), t::fajrAngleHelp, CustomParameter::FajrAngle),
        parameterOption(QStringLiteral("maghrib-angle"), t::maghribAngleHelp,
                        CustomParameter::MaghribAngle),
        parameterOption(QStringLiteral("isha-angle"), t::ishaAngleHelp, CustomParameter::IshaAngle),
        {QCommandLineOption(QStringLiteral("adjust"), t::adjustHelp, t::adjustValue),
         [](Setup& s, const std::optional<QString>& value) {
             return value ? applyAdjust(s, *value) : applied();
         }},
        {QCommandLineOption(QStringLiteral("no-round-tz"), t::noRoundTzHelp),
         [](Setup& s, const std::optional<QString>& value) {
             // Acts on absence too: without the option, rounding is switched on, whatever the
             // settings held before.
             s.settings.setRoundTimeZone(!value);
             return applied();
         }},
        {QCommandLineOption(QStringLiteral("place"), t::placeHelp, t::placeValue),
         [](Setup& s, const std::optional<QString>& value) {
             return value ? applyPlace(s, *value) : applied();
         }},
        {QCommandLineOption(QStringLiteral("summer-time"), t::summerTimeHelp),
         [](Setup& s, const std::optional<QString>& value) {
             // A flag only ever ticks the box; leaving it out does not untick one that is already
             // set.
             if (value) {
                 s.settings.setSummerTime(true);
             }
             return applied();
         }},
        {QCommandLineOption(QStringLiteral("zone"), t::zoneHelp, t::zoneValue),
         [](Setup& s, const std::optional<QString>& value) {
             // A zone would do nothing without the box, so naming one ticks it.
             if (value) {
                 // The window's list holds the ids without blanks around
                 // them; the title shows the id as the list would.
                 s.settings.setZoneText(value->trimmed());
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
             // No value comes back for text that is not a whole number. Both limits are themselves
             // allowed, and the message states them.
             const std::optional<int> days = parseInteger(*value, s.locale);
             if (!days || *days < minHijriCorrection || *days > maxHijriCorrection) {
                 return usage(t::badHijriCorrection.arg(*value)
                                  .arg(minHijriCorrection)
                                  .arg(maxHijriCorrection));
             }
             s.settings.setHijriCorrection(*days);
             return applied();
         }},
        {QCommandLineOption(QStringLiteral("imsak"), t::imsakHelp, t::imsakValue),
         [](Setup& s, const std::optional<QString>& value) {
             if (!value) {
                 return applied();
             }
             // Checked before either setter runs, so a refused value does not tick the box.
             const std::optional<int> minutes = parseInteger(*value, s.locale);
             if (!minutes || *minutes < minImsakMinutes || *minutes > maxImsakMinutes) {
                 return usage(t::badImsak.arg(*value).arg(minImsakMinutes).arg(maxImsakMinutes));
             }
             // Minutes without the box would show nothing, so giving them ticks it.
             s.settings.setShowImsak(true);
             s.settings.setImsakMinutes(*minutes);
             return applied();
         }},
        {QCommandLineOption(QStringLiteral("iqama"), t::iqamaHelp, t::iqamaValue),
         [](Setup& s, const std::optional<QString>& value) {
             return value ? applyIqama(s, *value) : applied();
         }},
        textOption(QStringLiteral("city"), t::cityHelp, t::textValue, &S::setCityText),
        textOption(QStringLiteral("country"), t::countryHelp, t::textValue, &S::setCountryText),
        textOption(QStringLiteral("lat"), t::latHelp, t::numberValue, &S::setLatitudeText),
        textOption(QStringLiteral("lon"), t::lonHelp, t::numberValue, &S::setLongitudeText),
        textOption(QStringLiteral("elevation"), t::elevationHelp, t::numberValue,
                   &S::setElevationText),
        {QCommandLineOption(QStringLiteral("elevation-correction"), t::elevationCorrectionHelp),
         [](Setup& s, const std::optional<QString>& value) {
             if (value) {
                 s.settings.setElevationCorrection(true);
             }
             return applied();
         }},
        {QCommandLineOption(QStringLiteral("tz"), t::tzHelp, t::numberValue),
         [](Setup& s, const std::optional<QString>& value) {
             // An offset the user gives always wins. Otherwise it is derived from the longitude,
             // but only for a given place without summer time; in the remaining cases the setting
             // is left alone.
             if (value) {
                 s.settings.setTimeZoneText(*value);
             } else if (s.placeGiven && !s.settings.summerTime()) {
                 // With summer time the zone gives the offset, and the
                 // longitude rule does not apply.
                 const int before = s.messages.shown();
                 s.settings.setTimeZoneText(timeZoneFromLongitude(
                     s.settings.longitudeText(), s.settings.roundTimeZone(), s.messages, s.locale));
                 if (s.messages.shown() != before) {
                     return failed();
                 }
             }
             return applied();
         }},
    };
    return table;
}

// Lists the options that take a value, under every name each one has. The first five are not in
// the table and are added by hand; flags have an empty value name and are left out.
QStringList valueOptionNames(const std::vector<OptionEntry>& table) {
    QStringList names{QStringLiteral("date"), QStringLiteral("locale"), QStringLiteral("format"),
                      QStringLiteral("digits"), QStringLiteral("clock")};
    for (const OptionEntry& entry : table) {
        if (!entry.option.valueName().isEmpty()) {
            names << entry.option.names();
        }
    }
    return names;
}

int usageError(QTextStream& err, const QString& error) {
    // The error may quote the user's own arguments, escape sequences and all.
    err << cli_texts::errorPrefix << printableText(error) << '\n';
    // Flushed at once, so the line is out even if the program ends right after. The status is
    // returned so that a caller can pass it straight on.
    err.flush();
    return exitUsage;
}

} // namespace orvanta
