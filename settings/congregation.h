#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace orvanta {

// The congregation (iqama) of each prayer at the user's mosque. Plain values:
// the "Congregation" page of More Settings and --iqama edit them, "Remember
// Settings" keeps them, and every surface that shows a congregation time
// computes it with congregationMinute() below.

// The rows: the five prayers in the order of the day, then Friday's Dhuhr,
// which mosques hold at a time of its own.
enum CongregationPrayer : std::size_t {
    CongregationFajr,
    CongregationDhuhr,
    CongregationAsr,
    CongregationMaghrib,
    CongregationIsha,
    CongregationJumuah,
};
inline constexpr std::size_t congregationPrayerCount = 5; // Fajr to Isha: a day's columns
inline constexpr std::size_t congregationRowCount = 6;    // and Jumu'ah

inline constexpr int maxCongregationMinutes = 120;
inline constexpr int maxCongregationReminder = 60;

// One row: either whole minutes after the call, or a fixed clock time.
struct CongregationTime {
    enum Kind { AfterCall, AtClock };
    Kind kind = AfterCall;
    int minutes = 0; // after the call, 0 to maxCongregationMinutes
    int clock = 0;   // the minute of the day, 0 to 1439
    friend bool operator==(const CongregationTime&, const CongregationTime&) = default;
};

struct CongregationSettings {
    // "Show Congregation Times": the timetable's columns and the data fields.
    bool show = false;
    // Fajr 20, Dhuhr 15, Asr 15, Maghrib 5, Isha 15 minutes after the call:
    // what most mosques keep. Jumu'ah half an hour after Dhuhr's call leaves
    // room for the sermon, and unlike a fixed hour it holds in any zone and
    // season. The clocks are where a switch to a fixed time starts.
    std::array<CongregationTime, congregationRowCount> times{
        CongregationTime{CongregationTime::AfterCall, 20, 6 * 60},
        CongregationTime{CongregationTime::AfterCall, 15, 13 * 60},
        CongregationTime{CongregationTime::AfterCall, 15, 16 * 60},
        CongregationTime{CongregationTime::AfterCall, 5, 18 * 60},
        CongregationTime{CongregationTime::AfterCall, 15, 20 * 60},
        CongregationTime{CongregationTime::AfterCall, 30, 13 * 60 + 30}};
    // A notification this many minutes before each congregation, while
    // `show` is on; 0: none.
    int remindMinutes = 0;
    friend bool operator==(const CongregationSettings&, const CongregationSettings&) = default;
};

// The row that holds `prayer`'s congregation on `date`: Jumu'ah for a
// Friday's Dhuhr.
std::size_t congregationRow(std::size_t prayer, QDate date);

// The congregation of `prayer` (CongregationFajr to CongregationIsha) on
// `date`, in minutes from the start of that day, given the minute of its
// call counted the same way (the engine's day: an Isha after midnight is
// 1440 or more). Nothing when the day has no call.
//
// Minutes after the call may run past midnight (Isha at 23:50, 15 minutes:
// 1445, which a clock shows as 00:05). A fixed time earlier than the call
// (a winter Isha of 19:30 in June, when the call is at 23:10) is the call's
// own minute: no congregation starts before its prayer's time, and a fixed
// time is only ever moved later, to the call.
std::optional<int> congregationMinute(const CongregationSettings& settings, std::size_t prayer,
                                      QDate date, std::optional<int> callMinute);

// The row as text: "20" (minutes after the call) or "13:30" (a fixed time).
QString congregationTimeText(const CongregationTime& time);
// The reverse, for a remembered value and --iqama: whole minutes from 0 to
// maxCongregationMinutes, or HH:MM (H:MM too) from 00:00 to 23:59. Nothing
// for anything else.
std::optional<CongregationTime> congregationTimeFromText(const QString& text);

// Within their ranges: minutes, clocks and the reminder clamped.
CongregationSettings boundedCongregation(const CongregationSettings& settings);

} // namespace orvanta
