#pragma once

#include <QLocale>
#include <QString>
#include <stdexcept>

#include "engine/calc_params.h"
#include "settings/settings_view.h"

namespace orvanta {

struct PrayerCalculator;
class SettingsView;

// The values a place and a time zone can take, bounds included. Beyond them
// the engine still gives times, but times that contradict each other.
struct SettingRange {
    double least;
    double greatest;
};
inline constexpr SettingRange latitudeRange{-90, 90};
inline constexpr SettingRange longitudeRange{-180, 180};
inline constexpr SettingRange timeZoneRange{-12, 14};

// A latitude, longitude or time zone that reads as a number outside its
// range. The message is for the user as it is: it names the field, the text
// and the range.
class RangeError : public std::runtime_error {
public:
    enum class Field { Latitude, Longitude, TimeZone };
    RangeError(Field field, const QString& message)
        : std::runtime_error(message.toStdString()), field_(field) {}
    Field field() const { return field_; }

private:
    Field field_;
};

// One calculation's view of the settings window.
struct CalcSettings {
    double latitude = 0.0;
    double longitude = 0.0;
    double timeZone = 0.0;  // not read with summerTime: the report derives it per date
    bool summerTime = false;
    QString zoneText;  // read only with summerTime
    AsrJuristic asrJuristic = AsrJuristic::Shafii;
    HighLatAdjust highLatAdjust = HighLatAdjust::NoAdjustment;
    CalcMethod calcMethod = CalcMethod::Kuwait;
    QString asrJuristicText;
    QString highLatAdjustText;
    QString calcMethodText;
    QString cityName;
    QString countryName;
    Adjustments adjustments{};  // within -59..59
};

// Reads the fields in order, storing the three conventions in the engine as it
// maps them. With "Summer Time" ticked the zone text is read in place of the
// time zone edit, whose text is then not read at all. A number that does not
// convert throws ConversionError, one out of its range RangeError; either
// ends the reading at that field. The combos never fail.
CalcSettings readCalcSettings(const SettingsView& view, PrayerCalculator& calc,
                              const QLocale& locale = QLocale());
// The same, writing each field into `into` as soon as it has been read, so
// that after a failure the fields before it hold their new values (the
// failing field keeps its old one).
void readCalcSettings(const SettingsView& view, PrayerCalculator& calc, CalcSettings& into,
                      const QLocale& locale = QLocale());

// Each minute brought within -59..59.
Adjustments boundedAdjustments(const Adjustments& minutes);

// Pushes the six parameter edits into the engine's Dhuhr minutes and Custom
// row, in order, stopping silently at the first text that does not convert.
// With Umm al-Qura selected it first writes 90.0 into eIM, in the locale's form.
void applyCustomParameters(SettingsView& view, PrayerCalculator& calc,
                           const QLocale& locale = QLocale());

// The settings window's change handlers for the Asr and high-latitude combos.
void asrFromView(const SettingsView& view, PrayerCalculator& calc);
void highLatFromView(const SettingsView& view, PrayerCalculator& calc);

}  // namespace orvanta
