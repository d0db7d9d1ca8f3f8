#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvanta {

// Values index the method table and follow the order of the method combo's items.
enum class CalcMethod : std::int32_t {
    Karachi = 0,
    Isna = 1,
    Mwl = 2,
    UmmAlQura = 3,
    Egypt = 4,
    Kuwait = 5,
    Custom = 6,
};

// The value plus one is the shadow factor of Asr.
enum class AsrJuristic : std::int32_t {
    Shafii = 0,
    Hanafi = 1,
};

enum class HighLatAdjust : std::int32_t {
    NoAdjustment = 0,
    MiddleOfNight = 1,
    SeventhOfNight = 2,
    AngleOver60 = 3,
};

struct MethodParams {
    double fajrAngle;       // degrees below the horizon
    bool maghribInMinutes;  // true: minutes after sunset; false: an angle
    double maghribAmount;
    bool ishaInMinutes;     // true: minutes after Maghrib; false: an angle
    double ishaAmount;
};

inline constexpr std::size_t methodCount = 7;
using MethodTable = std::array<MethodParams, methodCount>;

inline constexpr MethodTable defaultMethodTable{{
    {18.0, true, 0.0, false, 18.0},  // Karachi
    {15.0, true, 0.0, false, 15.0},  // Isna
    {18.0, true, 0.0, false, 17.0},  // Mwl
    {18.5, true, 0.0, true, 90.0},   // UmmAlQura
    {19.5, true, 0.0, false, 17.5},  // Egypt
    {18.0, true, 0.0, false, 17.5},  // Kuwait
    {12.0, true, 0.0, false, 18.0},  // Custom
}};

constexpr std::size_t indexOf(CalcMethod m) { return static_cast<std::size_t>(m); }

// Each row's word on the command line (--method), by CalcMethod.
inline constexpr std::array<std::u16string_view, methodCount> methodKeys{
    u"karachi", u"isna", u"mwl", u"makkah", u"egypt", u"kuwait", u"custom",
};
constexpr double shadowFactor(AsrJuristic a) { return static_cast<double>(a) + 1.0; }

// The mappings from the settings window's item texts. They never fail: a text
// that matches no word maps to the fallback (Kuwait, Shafii, NoAdjustment).
CalcMethod methodFromItemText(std::u16string_view itemText);
AsrJuristic asrFromItemText(std::u16string_view itemText);
HighLatAdjust highLatFromItemText(std::u16string_view itemText);

// The parameters that the six edits of the settings window feed, in the order
// in which they are read and written. Maghrib and Isha are written first as
// minutes and then as angles, so after a complete run the Custom row holds
// angles; the minute values stay only when a later read fails.
enum class CustomParameter {
    DhuhrMinutes,
    MaghribMinutes,
    IshaMinutes,
    FajrAngle,
    MaghribAngle,
    IshaAngle,
};

inline constexpr std::array<CustomParameter, 6> customParameterOrder{
    CustomParameter::DhuhrMinutes, CustomParameter::MaghribMinutes, CustomParameter::IshaMinutes,
    CustomParameter::FajrAngle,    CustomParameter::MaghribAngle,   CustomParameter::IshaAngle,
};

// What the six parameter edits have put into the calculation: the Dhuhr
// minutes and the Custom row. The edits reach it only through their change
// events, so it is the outcome of a history of edits, not of the texts the
// edits show now (until the first change the Dhuhr minutes stay 0, whatever
// the edit shows).
struct EditedParameters {
    double dhuhrMinutes = 0.0;
    MethodParams custom = defaultMethodTable[indexOf(CalcMethod::Custom)];

    // Writes one value, as the edit of that parameter feeds it.
    void set(CustomParameter which, double value);
};

}  // namespace orvanta
