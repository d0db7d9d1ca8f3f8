/*
 * Turns the texts and options of the settings window into the plain values a calculation runs on.
 * Number fields are parsed in the locale and refused with a message when unreadable or out of
 * range, while adjustments and the small option values are silently brought within their bounds.
 * The parameter edits take a path of their own: the change handler, or typedParameters in its
 * place, reads them into EditedParameters, and readCalcSettings then hands the view's set to the
 * calculator and checks the texts. Both sides walk customParameterOrder and stop at the first
 * unreadable text, so the check covers just what was applied.
 */
#include "settings/calc_settings.h"

#include <QStringView>
#include <algorithm>
#include <string_view>

#include "calendar/hijri_date.h"
#include "settings/locale_text.h"
#include "settings/settings_view.h"
#include "settings/texts.h"

namespace orvanta {
namespace {

// The view points into the string's own buffer, so the string must outlive it and stay unmodified;
// readCalcSettings therefore keeps each item in a local.
std::u16string_view utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Compared as the mapping compares, so a typed variant of the item reads the same.
bool isUmmAlQura(const QString& itemText) {
    return itemText.toLower() == QStringLiteral("umm al-qura, makkah");
}

QString fieldName(RangeError::Field field) {
    switch (field) {
    case RangeError::Field::Latitude:
        return texts::latitudeField;
    case RangeError::Field::Longitude:
        return texts::longitudeField;
    case RangeError::Field::Elevation:
        return texts::elevationField;
    // Stands for TimeZone; a Parameter error takes its name from texts::parameterName instead.
    default:
        return texts::timeZoneField;
    }
}

}  // namespace

double readNumberField(const QString& text, RangeError::Field field, const QLocale& locale) {
    // Chosen before parsing, because the message for an unreadable text quotes the bounds too.
    const ValueRange range = field == RangeError::Field::Latitude    ? latitudeRange
                             : field == RangeError::Field::Longitude ? longitudeRange
                             : field == RangeError::Field::Elevation ? elevationRange
                                                                     : timeZoneRange;
    double value = 0.0;
    try {
        value = parseNumber(text, locale);
    } catch (const ConversionError& e) {
        throw FieldConversionError(
            e.what(), texts::notANumberIn.arg(fieldName(field), formatNumber(range.least, locale),
                                              formatNumber(range.greatest, locale)));
    }
    // The bounds themselves pass: a time zone of 14 is accepted, 14.5 is not.
    if (value < range.least || value > range.greatest) {
        const QString& outOfRange =
            field == RangeError::Field::Latitude    ? texts::latitudeOutOfRange
            : field == RangeError::Field::Longitude ? texts::longitudeOutOfRange
            : field == RangeError::Field::Elevation ? texts::elevationOutOfRange
                                                    : texts::timeZoneOutOfRange;
        throw RangeError(field, outOfRange.arg(text.trimmed(), formatNumber(range.least, locale),
                                               formatNumber(range.greatest, locale)));
    }
    return value;
}

namespace {

// The parameter edits as the engine took them, each within its range.
void checkParameters(const SettingsView& view, CalcMethod method, const QLocale& locale) {
    for (CustomParameter which : customParameterOrder) {
        double value = 0.0;
        try {
            value = parseNumber(view.parameterText(which), locale);
        } catch (const ConversionError&) {
            // Going on to the next edit would check texts that editedFromTexts never reached.
            return;
        }
        // A Fajr angle of 45 is refused with Custom but ignored with another method, which does
        // not use that edit. The text is still parsed first, so an unreadable one ends the check
        // even when its value is unused.
        const bool used = which == CustomParameter::DhuhrMinutes || method == CalcMethod::Custom;
        const ValueRange range = parameterRange(which);
        if (used && (value < range.least || value > range.greatest)) {
            throw RangeError(RangeError::Field::Parameter,
                             texts::parameterOutOfRange.arg(
                                 view.parameterText(which).trimmed(), texts::parameterName(which),
                                 formatNumber(range.least, locale),
                                 formatNumber(range.greatest, locale)));
        }
    }
}

}  // namespace

QString elevationText(std::optional<int> metres, const QLocale& locale) {
    QLocale l(locale);
    // Set on a copy, so the caller's locale keeps its own options; 1200 gives "1200", not "1,200".
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(metres.value_or(0));
}

CalcSettings readCalcSettings(const SettingsView& view, const QLocale& locale) {
    CalcSettings s;
    // If this throws, the fields already read are lost with the local; a caller that wants to keep
    // them uses the other overload.
    readCalcSettings(view, s, locale);
    return s;
}

// `s` is complete only on return. A bad number field leaves the calculator as it was, whereas a
// bad parameter is found after the calculator has been rebuilt but before the adjustments and
// elevation are put into it.
void readCalcSettings(const SettingsView& view, CalcSettings& s, const QLocale& locale) {
    s.latitude = readNumberField(view.latitudeText(), RangeError::Field::Latitude, locale);
    s.longitude = readNumberField(view.longitudeText(), RangeError::Field::Longitude, locale);
    s.elevation = readNumberField(view.elevationText(), RangeError::Field::Elevation, locale);
    s.summerTime = view.summerTime();
    // Only one of zoneText and timeZone is written; the other keeps what `s` held before.
    if (s.summerTime) {
        s.zoneText = view.zoneText();
    } else {
        s.timeZone = readNumberField(view.timeZoneText(), RangeError::Field::TimeZone, locale);
    }
    const QString asrItem = view.asrJuristicItem();
    const QString highLatItem = view.highLatItem();
    const QString methodItem = view.calcMethodItem();
    PrayerCalculator& calc = s.calculator;
    // `s` may hold an earlier reading, so the calculator starts afresh and nothing set for the
    // previous method or adjustments carries over.
    calc = PrayerCalculator{};
    calc.asrFromText(utf16(asrItem));
    s.asrJuristic = calc.asrJuristic;
    calc.highLatFromText(utf16(highLatItem));
    s.highLatAdjust = calc.highLatAdjust;
    calc.methodFromText(utf16(methodItem));
    s.calcMethod = calc.method;
    calc.setEdited(view.editedParameters());
    s.asrJuristicText = asrItem;
    s.highLatAdjustText = highLatItem;
    s.calcMethodText = methodItem;
    s.cityName = view.cityText();
    s.countryName = view.countryText();
    // Needs the method mapped above, which decides whether the five Custom edits count.
    checkParameters(view, s.calcMethod, locale);
    s.adjustments = boundedAdjustments(view.adjustments());
    // The calculator gets the bounded minutes, so it agrees with s.adjustments.
    for (std::size_t i = 0; i < prayerCount; ++i) {
        calc.adjustMinutes[i] = s.adjustments[i];
    }
    s.elevationCorrection = view.elevationCorrection();
    // The seven methods and the other authorities keep the sea-level horizon
    // unless the user asks for the place's own.
    const bool horizonAtElevation =
        s.elevationCorrection || (calc.authority && calc.authority->usesElevation);
    // s.elevation keeps the typed height either way. For a place at 800 m the calculator gets 800
    // when the option is ticked or the authority uses elevation, and otherwise 0.
    calc.elevation = horizonAtElevation ? s.elevation : 0.0;
    s.showHijri = view.showHijriDate();
    // Clamped rather than refused: an out-of-range correction raises no error, unlike a number
    // field.
    s.hijriCorrection = std::clamp(view.hijriCorrection(), minHijriCorrection, maxHijriCorrection);
    s.showImsak = view.showImsak();
    s.imsakMinutes = std::clamp(view.imsakMinutes(), minImsakMinutes, maxImsakMinutes);
    s.congregation = boundedCongregation(view.congregation());
}

Adjustments boundedAdjustments(const Adjustments& minutes) {
    Adjustments out{};
    for (std::size_t i = 0; i < prayerCount; ++i) {
        // With the limit of 59, 75 becomes 59 and -75 becomes -59.
        out[i] = std::clamp(minutes[i], -adjustmentLimit, adjustmentLimit);
    }
    return out;
}

EditedParameters editedFromTexts(const std::array<QString, 6>& texts, EditedParameters from,
                                 const QLocale& locale) {
    try {
        for (CustomParameter which : customParameterOrder) {
            // Parsing comes before set(), so a text that fails leaves its own parameter untouched.
            // Ranges are not checked here; checkParameters does that when a calculation reads the
            // settings.
            from.set(which, parseNumber(texts[static_cast<std::size_t>(which)], locale));
        }
    } catch (const ConversionError&) {
        // Half-typed numbers are normal while the user edits; what was read
        // before the bad text stays applied.
    }
    return from;
}

EditedParameters applyCustomParameters(SettingsForm& form, const EditedParameters& from,
                                       const QLocale& locale) {
    if (isUmmAlQura(form.calcMethodItem())) {
        // Written before the texts are gathered below, so this same call already reads the 90.
        form.setParameterText(CustomParameter::IshaMinutes,
                              localeNumberText(QStringLiteral("90.0"), locale));
    }
    std::array<QString, 6> texts;
    for (CustomParameter which : customParameterOrder) {
        texts[static_cast<std::size_t>(which)] = form.parameterText(which);
    }
    return editedFromTexts(texts, from, locale);
}

TypedParameters typedParameters(const QString& methodItem,
                                const std::array<std::optional<QString>, 6>& typed,
                                const QLocale& locale) {
    TypedParameters out;
    for (CustomParameter which : customParameterOrder) {
        out.texts[static_cast<std::size_t>(which)] =
            localeNumberText(texts::parameterStart(which), locale);
    }
    const bool ummAlQura = isUmmAlQura(methodItem);
    // Plays one run of applyCustomParameters on the texts held here. Under Umm al-Qura each run
    // puts 90.0 back, so "120" typed for the Isha minutes is overwritten at once and both the text
    // and the parameter end at 90.
    const auto changed = [&] {
        if (ummAlQura) {
            out.texts[static_cast<std::size_t>(CustomParameter::IshaMinutes)] =
                localeNumberText(QStringLiteral("90.0"), locale);
        }
        out.edited = editedFromTexts(out.texts, out.edited, locale);
    };
    // Choosing the item already selected fires no event; with nothing typed either, out.edited
    // keeps its defaults.
    if (methodItem != texts::calcMethodItems.value(texts::calcMethodStart)) {
        changed();
    }
    // One event per edit, in order, each rereading all six texts. An unreadable text that stays in
    // its edit stops every later run there, so values typed after it show in out.texts but do not
    // reach out.edited.
    for (CustomParameter which : customParameterOrder) {
        const std::optional<QString>& text = typed[static_cast<std::size_t>(which)];
        QString& edit = out.texts[static_cast<std::size_t>(which)];
        // Compared as text, not as numbers: "0" typed over "0.0" counts as a change.
        if (text && *text != edit) {
            edit = *text;
            changed();
        }
    }
    return out;
}

}  // namespace orvanta
