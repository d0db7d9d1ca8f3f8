#include "settings/calc_settings.h"

#include <QDate>
#include <QStringView>
#include <algorithm>
#include <algorithm>
#include <string_view>

#include "engine/prayer_calculator.h"
#include "settings/hijri_date.h"
#include "settings/locale_text.h"
#include "settings/settings_view.h"
#include "settings/texts.h"

namespace orvanta {
namespace {

std::u16string_view utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Compared as the mapping compares, so a typed variant of the item reads the same.
bool isUmmAlQura(const QString& itemText) {
    return itemText.toLower() == QStringLiteral("umm al-qura, makkah");
}

struct RangedField {
    RangeError::Field field;
    SettingRange range;
    const QString& outOfRange;
};

const QString& fieldName(RangeError::Field field) {
    switch (field) {
    case RangeError::Field::Latitude:
        return texts::latitudeField;
    case RangeError::Field::Longitude:
        return texts::longitudeField;
    default:
        return texts::timeZoneField;
    }
}

double readInRange(const QString& text, const RangedField& f, const QLocale& locale) {
    double value = 0.0;
    try {
        value = parseNumber(text, locale);
    } catch (const ConversionError& e) {
        throw FieldConversionError(
            e.what(), texts::notANumberIn.arg(fieldName(f.field),
                                              formatNumber(f.range.least, locale),
                                              formatNumber(f.range.greatest, locale)));
    }
    if (value < f.range.least || value > f.range.greatest) {
        throw RangeError(f.field,
                         f.outOfRange.arg(text.trimmed(), formatNumber(f.range.least, locale),
                                          formatNumber(f.range.greatest, locale)));
    }
    return value;
}

// The parameter edits as the engine took them, each within its range.
void checkParameters(const SettingsView& view, CalcMethod method, const QLocale& locale) {
    for (CustomParameter which : customParameterOrder) {
        double value = 0.0;
        try {
            value = parseNumber(view.parameterText(which), locale);
        } catch (const ConversionError&) {
            return;
        }
        const bool used = which == CustomParameter::DhuhrMinutes || method == CalcMethod::Custom;
        const SettingRange range = parameterRange(which);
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

CalcSettings readCalcSettings(const SettingsView& view, PrayerCalculator& calc,
                              const QLocale& locale) {
    CalcSettings s;
    readCalcSettings(view, calc, s, locale);
    return s;
}

void readCalcSettings(const SettingsView& view, PrayerCalculator& calc, CalcSettings& s,
                      const QLocale& locale) {
    s.latitude = readInRange(
        view.latitudeText(),
        {RangeError::Field::Latitude, latitudeRange, texts::latitudeOutOfRange}, locale);
    s.longitude = readInRange(
        view.longitudeText(),
        {RangeError::Field::Longitude, longitudeRange, texts::longitudeOutOfRange}, locale);
    s.summerTime = view.summerTime();
    if (s.summerTime) {
        s.zoneText = view.zoneText();
    } else {
        s.timeZone = readInRange(
            view.timeZoneText(),
            {RangeError::Field::TimeZone, timeZoneRange, texts::timeZoneOutOfRange}, locale);
    }
    const QString asrItem = view.asrJuristicItem();
    const QString highLatItem = view.highLatItem();
    const QString methodItem = view.calcMethodItem();
    calc.asrFromText(utf16(asrItem));
    s.asrJuristic = calc.asrJuristic;
    calc.highLatFromText(utf16(highLatItem));
    s.highLatAdjust = calc.highLatAdjust;
    calc.methodFromText(utf16(methodItem));
    s.calcMethod = calc.method;
    // An authority whose Isha follows the Hijri month reads it with the
    // user's correction; every other method leaves the hook empty.
    calc.ishaMinutesOnDay = nullptr;
    if (calc.authority && calc.authority->ishaByDay) {
        const int correction =
            std::clamp(view.hijriCorrection(), minHijriCorrection, maxHijriCorrection);
        calc.ishaMinutesOnDay = [correction](std::chrono::year_month_day ymd)
            -> std::optional<double> {
            const QDate date(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                             static_cast<int>(unsigned(ymd.day())));
            const std::optional<HijriDate> hijri = hijriDate(date, correction);
            if (hijri && hijri->month == ramadanMonth) {
                return ramadanIshaMinutes;
            }
            return std::nullopt;
        };
    }
    s.asrJuristicText = asrItem;
    s.highLatAdjustText = highLatItem;
    s.calcMethodText = methodItem;
    s.cityName = view.cityText();
    s.countryName = view.countryText();
    checkParameters(view, s.calcMethod, locale);
    s.adjustments = boundedAdjustments(view.adjustments());
    for (std::size_t i = 0; i < prayerCount; ++i) {
        calc.adjustMinutes[i] = s.adjustments[i];
    }
}

Adjustments boundedAdjustments(const Adjustments& minutes) {
    Adjustments out{};
    for (std::size_t i = 0; i < prayerCount; ++i) {
        out[i] = std::clamp(minutes[i], -adjustmentLimit, adjustmentLimit);
    }
    return out;
}

void applyCustomParameters(SettingsView& view, PrayerCalculator& calc, const QLocale& locale) {
    if (isUmmAlQura(view.calcMethodItem())) {
        view.setIshaMinutesText(localeNumberText(QStringLiteral("90.0"), locale));
    }
    try {
        for (CustomParameter which : customParameterOrder) {
            calc.setCustomParameter(which, parseNumber(view.parameterText(which), locale));
        }
    } catch (const ConversionError&) {
        // Half-typed numbers are normal while the user edits; what was read
        // before the bad text stays applied.
    }
}

void asrFromView(const SettingsView& view, PrayerCalculator& calc) {
    calc.asrFromText(utf16(view.asrJuristicItem()));
}

void highLatFromView(const SettingsView& view, PrayerCalculator& calc) {
    calc.highLatFromText(utf16(view.highLatItem()));
}

}  // namespace orvanta
