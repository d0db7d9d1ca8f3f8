#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <stdexcept>

#include "engine/calc_params.h"
#include "engine/earth.h"
#include "engine/prayer_calculator.h"
#include "settings/locale_text.h"
#include "settings/settings_form.h"
#include "settings/settings_view.h"

namespace orvanta {

// The values a time zone can take, bounds included (a place's are the
// Earth's, engine/earth.h).
inline constexpr ValueRange timeZoneRange{-12, 14};

// Metres above sea level: the shore of the Dead Sea lies at -430 m, the
// highest towns below 5,500 m; beyond these bounds a figure is a typo (feet,
// or a digit too many).
inline constexpr ValueRange elevationRange{-500, 9000};

// The text "Elevation (m)" takes from a place of world.db: whole metres in the
// locale's digits, without group separator. A place without a figure gets
// "0", the sea-level horizon, rather than keeping the last place's height.
QString elevationText(std::optional<int> metres, const QLocale& locale = QLocale());

// The six parameter edits, in the order of CustomParameter. Every method in
// use lies well inside: Fajr and Isha at 12 to 19.5 degrees (astronomical
// twilight ends at 18), Maghrib at 0 to 5 degrees or a few minutes after
// sunset, Isha 90 minutes after Maghrib (120 in Ramadan by Umm al-Qura),
// Dhuhr 0 to a few minutes after the sun's transit. The bounds leave room for
// local custom and refuse what no custom means: an angle beyond 30 degrees
// (a typo such as 180, or minutes typed as an angle), Maghrib or Dhuhr more
// than an hour late, Isha more than three hours after Maghrib, anything
// negative. Past them the engine gives times out of order (Dhuhr 1000 minutes
// late fell before Dhuha's start).
inline constexpr std::array<ValueRange, 6> parameterRanges{{
    {0, 60},   // Dhuhr-Minutes
    {0, 60},   // Maghrib-Minutes
    {0, 180},  // Isha-Minutes
    {0, 30},   // Fajr-Angle
    {0, 30},   // Maghrib-Angle
    {0, 30},   // Isha-Angle
}};
inline constexpr ValueRange parameterRange(CustomParameter which) {
    return parameterRanges[static_cast<std::size_t>(which)];
}

// A latitude, longitude, elevation or time zone that reads as a number
// outside its range. The message is for the user as it is: it names the field, the text
// and the range.
class RangeError : public std::runtime_error {
public:
    enum class Field { Latitude, Longitude, TimeZone, Parameter, Elevation };
    RangeError(Field field, const QString& message)
        : std::runtime_error(message.toStdString()), field_(field) {}
    Field field() const { return field_; }

private:
    Field field_;
};

// A latitude, longitude, elevation or time zone whose text is no number: what() is the
// reader's message ("'nan' is not a valid floating point value"), and
// fieldLine() names the field and its range.
class FieldConversionError : public ConversionError {
public:
    FieldConversionError(const std::string& what, QString fieldLine)
        : ConversionError(what), fieldLine_(std::move(fieldLine)) {}
    const QString& fieldLine() const { return fieldLine_; }

private:
    QString fieldLine_;
};

// A latitude, longitude, elevation or time zone text read as a calculation reads it:
// throws FieldConversionError for a text that is no number and RangeError for
// a value outside the field's range, with messages for the user.
double readNumberField(const QString& text, RangeError::Field field,
                       const QLocale& locale = QLocale());

// One calculation's view of the settings window: a plain value, complete, so
// that a day is computed from it and a date alone.
struct CalcSettings {
    double latitude = 0.0;
    double longitude = 0.0;
    double timeZone = 0.0;  // not read with summerTime: the report derives it per date
    double elevation = 0.0;  // as typed; calculator.elevation is what the method uses of it
    bool elevationCorrection = false;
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
    // The conventions whole: the three rules mapped from their items (an
    // authority's method by its exact item), the Dhuhr minutes and Custom row
    // as the parameter edits left them, and the adjustments.
    PrayerCalculator calculator;
    // "Show Hijri Date", and the correction within its bounds: the Hijri date
    // every surface shows, and the one the Ramadan Isha follows.
    bool showHijri = false;
    int hijriCorrection = 0;
    // "Show Imsak", and its minutes before Fajr within their bounds.
    bool showImsak = false;
    int imsakMinutes = imsakMinutesStart;
    // The congregation's times and reminder, within their bounds.
    CongregationSettings congregation;
};

// Reads the fields in order, mapping the three conventions as it goes (the
// elevation after the longitude, within elevationRange). With
// "Summer Time" ticked the zone text is read in place of the time zone edit,
// whose text is then not read at all. A number that does not convert throws
// FieldConversionError, one out of its range RangeError; either ends the
// reading at that field. The combos never fail. Last, the parameter edits
// the method uses (Dhuhr-Minutes always, the other five with "Custom
// Setting") are checked against parameterRanges as applyCustomParameters
// reads them: up to the first text that is no number, which is no error here
// (the edits stop there silently); a value out of range throws RangeError.
CalcSettings readCalcSettings(const SettingsView& view, const QLocale& locale = QLocale());
// The same, writing each field into `into` as soon as it has been read, so
// that after a failure the fields before it hold their new values (the
// failing field keeps its old one).
void readCalcSettings(const SettingsView& view, CalcSettings& into,
                      const QLocale& locale = QLocale());

// Each minute brought within -59..59.
Adjustments boundedAdjustments(const Adjustments& minutes);

// The six parameter texts read in order into `from`, stopping silently at the
// first that does not convert: what was read before it stays applied, the
// rest keeps its value.
EditedParameters editedFromTexts(const std::array<QString, 6>& texts, EditedParameters from,
                                 const QLocale& locale = QLocale());

// The settings window's change handler of the six parameter edits and the
// method combo: the parameters after it ran, from those before. With Umm
// al-Qura selected it first writes 90.0 into eIM, in the locale's form (whose
// own change event runs this again, to the same end).
EditedParameters applyCustomParameters(SettingsForm& form, const EditedParameters& from,
                                       const QLocale& locale = QLocale());

// What the window's change events make of choosing `methodItem` (when it is
// not the start item) and then typing each given text over its parameter
// edit, from eDM to eIA, starting from the window's start texts: the
// parameters, and the texts the edits then show. An edit only changes, and
// its event only runs, when its text does. The command line's options stand
// for these edits.
struct TypedParameters {
    EditedParameters edited;
    std::array<QString, 6> texts;
};
TypedParameters typedParameters(const QString& methodItem,
                                const std::array<std::optional<QString>, 6>& typed,
                                const QLocale& locale = QLocale());

}  // namespace orvanta
