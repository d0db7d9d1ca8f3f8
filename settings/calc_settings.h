#pragma once

#include <QLocale>
#include <QString>

#include "engine/calc_params.h"

namespace orvanta {

struct PrayerCalculator;
class SettingsView;

// One calculation's view of the settings window.
struct CalcSettings {
    double latitude = 0.0;
    double longitude = 0.0;
    double timeZone = 0.0;
    AsrJuristic asrJuristic = AsrJuristic::Shafii;
    HighLatAdjust highLatAdjust = HighLatAdjust::NoAdjustment;
    CalcMethod calcMethod = CalcMethod::Kuwait;
    QString asrJuristicText;
    QString highLatAdjustText;
    QString calcMethodText;
    QString cityName;
    QString countryName;
};

// Reads the fields in order, storing the three conventions in the engine as it
// maps them. A number that does not convert throws ConversionError and ends
// the reading at that field; the combos never fail.
CalcSettings readCalcSettings(const SettingsView& view, PrayerCalculator& calc,
                              const QLocale& locale = QLocale());
// The same, writing each field into `into` as soon as it has been read, so
// that after a failure the fields before it hold their new values.
void readCalcSettings(const SettingsView& view, PrayerCalculator& calc, CalcSettings& into,
                      const QLocale& locale = QLocale());

// Pushes the six parameter edits into the engine's Dhuhr minutes and Custom
// row, in order, stopping silently at the first text that does not convert.
// With Umm al-Qura selected it first writes "90.0" into eIM.
void applyCustomParameters(SettingsView& view, PrayerCalculator& calc,
                           const QLocale& locale = QLocale());

// The settings window's change handlers for the Asr and high-latitude combos.
void asrFromView(const SettingsView& view, PrayerCalculator& calc);
void highLatFromView(const SettingsView& view, PrayerCalculator& calc);

}  // namespace orvanta
