/*
 * Gathers the lines that warn about options without effect under the chosen settings, after a
 * possible hint about the place's time zone. The method's item text is turned into a calculator's
 * state, and that state picks which option names are looked up in the parser. Nothing here changes
 * the settings.
 */
#include "cli/notes.h"

#include "cli/cli_texts.h"
#include "cli/stream_views.h"
#include "engine/prayer_calculator.h"
#include "settings/zone_hint.h"

namespace orvanta {
namespace {

// The view borrows the buffer of `text`, so it must not outlive that string; a temporary lasts
// just to the end of the call it is passed to.
std::u16string_view utf16Of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString optionOf(const char* name) {
    return QStringLiteral("--") + QLatin1String(name);
}

} // namespace

QStringList settingsNotes(const QCommandLineParser& parser, const CommandLineSettings& settings,
                          const QString& placeZone, QDate date, const QLocale& locale) {
    QStringList notes;
    const QString hint = zoneHintText(
        {settings.cityText(), placeZone, settings.summerTime(), settings.timeZoneText(), date},
        locale, cli_texts::zoneHint);
    if (!hint.isEmpty()) {
        notes << hint;
    }

    // Serves only to read the method's text into `authority` and `method`; no times are worked out
    // with it.
    PrayerCalculator calculator;
    calculator.methodFromText(utf16Of(settings.calcMethodItem()));
    const QString method = settings.calcMethodItem();
    // Asks the parser, not the settings, so only options the user typed are noted. The names must
    // be spelled as in the option table.
    const auto unused = [&](const char* name) {
        if (parser.isSet(QLatin1String(name))) {
            notes << cli_texts::optionNotUsed.arg(optionOf(name), method);
        }
    };
    if (calculator.authority) {
        // An authority has its own Dhuhr and its own angles and minutes.
        for (const char* name : {"dhuhr-minutes", "maghrib-minutes", "isha-minutes", "fajr-angle",
                                 "maghrib-angle", "isha-angle"}) {
            unused(name);
        }
    } else if (calculator.method != CalcMethod::Custom) {
        // Unlike the list for an authority, this one leaves out dhuhr-minutes, so that option gets
        // no note here.
        for (const char* name :
             {"maghrib-minutes", "isha-minutes", "fajr-angle", "maghrib-angle", "isha-angle"}) {
            unused(name);
        }
    } else {
        // Custom Setting takes Maghrib (Isha) by its angle or by its minutes,
        // whichever its edits left in force.
        const MethodParams custom = settings.editedParameters().custom;
        // With Isha by its angle, a typed --isha-minutes gives a note that names --isha-angle as
        // the option in force.
        const auto either = [&](bool inMinutes, const char* minutes, const char* angle) {
            if (!inMinutes && parser.isSet(QLatin1String(minutes))) {
                notes << cli_texts::optionNotUsedByAngle.arg(optionOf(minutes), method,
                                                             optionOf(angle));
            }
        };
        either(custom.maghribInMinutes, "maghrib-minutes", "maghrib-angle");
        either(custom.ishaInMinutes, "isha-minutes", "isha-angle");
    }
    return notes;
}

} // namespace orvanta
