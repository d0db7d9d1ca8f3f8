// The congregation's minute from the call: minutes after it, a fixed time,
// Friday's Jumu'ah, a day without the call, past midnight; and the rows'
// text form that --iqama and the remembered settings share.

#include "settings/congregation.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Checks how a congregation's minute is worked out from a prayer's call, how a row's time is read
// and written as text, and which start values and limits the settings have. The two helpers build
// the row values used by the minute and text tests, leaving the field that the row's kind does not
// use at 0. Minutes and clock times share one scale, counted from midnight, so expected results
// can be written as plain sums.
CongregationTime after(int minutes) {
    return {CongregationTime::AfterCall, minutes, 0};
}
// The clock is minutes from midnight, so at(13, 30) holds 810. Nothing is checked here: the last
// minute the settings keep is at(23, 59), which is 1439.
CongregationTime at(int hours, int minutes) {
    return {CongregationTime::AtClock, 0, hours * 60 + minutes};
}

TEST(CongregationMinute, FollowsTheRowOfThePrayerAndOfFriday) {
    CongregationSettings s;
    s.times[CongregationFajr] = after(20);
    s.times[CongregationDhuhr] = after(15);
    s.times[CongregationAsr] = at(16, 0);
    s.times[CongregationMaghrib] = after(0);
    s.times[CongregationIsha] = after(15);
    s.times[CongregationJumuah] = at(13, 30);
    const QDate thursday(2026, 12, 17);
    const QDate friday(2026, 12, 18);
    const struct {
        const char* what;
        std::size_t prayer;
        QDate date;
        // Minutes from the midnight that starts the date, so a call after the next midnight is
        // above 1440 and does not wrap to 0. No value means a day without that call, and then no
        // congregation is expected, even for a fixed time.
        std::optional<int> call;
        std::optional<int> congregation;
    } cases[] = {
        {"minutes after", CongregationFajr, thursday, 5 * 60 + 11, 5 * 60 + 31},
        {"none after", CongregationMaghrib, thursday, 16 * 60 + 53, 16 * 60 + 53},
        {"fixed, after the call", CongregationAsr, thursday, 14 * 60 + 35, 16 * 60},
        {"fixed, at the call", CongregationAsr, thursday, 16 * 60, 16 * 60},
        {"fixed, the call later: at the call", CongregationAsr, thursday, 16 * 60 + 1, 16 * 60 + 1},
        {"Thursday's Dhuhr", CongregationDhuhr, thursday, 11 * 60 + 45, 12 * 60},
        {"Friday's Dhuhr is Jumu'ah", CongregationDhuhr, friday, 11 * 60 + 45, 13 * 60 + 30},
        {"Jumu'ah after a late call", CongregationDhuhr, friday, 13 * 60 + 40, 13 * 60 + 40},
        {"Friday's other prayers keep theirs", CongregationFajr, friday, 5 * 60, 5 * 60 + 20},
        {"past midnight", CongregationIsha, thursday, 23 * 60 + 50, 24 * 60 + 5},
        {"a call after midnight", CongregationIsha, thursday, 24 * 60 + 10, 24 * 60 + 25},
        {"no call", CongregationIsha, thursday, std::nullopt, std::nullopt},
        {"no call, fixed", CongregationAsr, thursday, std::nullopt, std::nullopt},
        {"no call on Friday", CongregationDhuhr, friday, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fixed row gives the later of its clock and the call: 16:00 is 960, so a call at 875
        // gives 960 and a call at 961 gives 961.
        EXPECT_EQ(congregationMinute(s, c.prayer, c.date, c.call), c.congregation);
    }
    // A fixed time never runs past a call after midnight: it is the call.
    s.times[CongregationIsha] = at(23, 0);
    EXPECT_EQ(congregationMinute(s, CongregationIsha, thursday, 24 * 60 + 10), 24 * 60 + 10);
    // Jumu'ah is no column of its own: only Friday's Dhuhr reaches it.
    EXPECT_EQ(congregationMinute(s, CongregationJumuah, friday, 12 * 60), std::nullopt);
}

TEST(CongregationTimeText, ReadsWhatItWritesAndNothingOutOfRange) {
    const struct {
        const char* text;
        std::optional<CongregationTime> time;
        // Differs from the text read where the form is normalised: " 7 " loses its spaces and
        // "6:05" gains a leading zero.
        const char* written; // what the value is written as
    } cases[] = {
        {"20", after(20), "20"},
        {"0", after(0), "0"},
        {"120", after(120), "120"},
        {" 7 ", after(7), "7"},
        {"13:30", at(13, 30), "13:30"},
        {"6:05", at(6, 5), "06:05"},
        {"00:00", at(0, 0), "00:00"},
        {"23:59", at(23, 59), "23:59"},
        {"121", std::nullopt, ""},
        {"-5", std::nullopt, ""},
        {"+5", std::nullopt, ""},
        {"5.5", std::nullopt, ""},
        {"24:00", std::nullopt, ""},
        {"12:60", std::nullopt, ""},
        {"12:5", std::nullopt, ""},
        {"1330", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"١٥", std::nullopt, ""}, // Arabic-Indic digits: a file is read the same everywhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<CongregationTime> read =
            congregationTimeFromText(QString::fromUtf8(c.text));
        EXPECT_EQ(read, c.time);
        // A refused text has no value to dereference, so the empty strings in those rows are never
        // compared.
        if (read) {
            EXPECT_EQ(congregationTimeText(*read), QString::fromLatin1(c.written));
        }
    }
}

TEST(CongregationSettings, StartValuesAndBounds) {
    const CongregationSettings start;
    EXPECT_FALSE(start.show);
    EXPECT_EQ(start.remindMinutes, 0);
    // In the order of the row indexes. The loop runs to congregationRowCount, so a new row needs
    // its start value here too.
    const int minutes[] = {20, 15, 15, 5, 15, 30};
    for (std::size_t i = 0; i < congregationRowCount; ++i) {
        EXPECT_EQ(start.times[i].kind, CongregationTime::AfterCall) << i;
        EXPECT_EQ(start.times[i].minutes, minutes[i]) << i;
    }
    CongregationSettings wild = start;
    // Both numbers are out of range in each row, also the one its kind does not use: 500 and -3
    // become the maximum and 0, -1 and 5000 become 0 and 1439.
    wild.times[0] = {CongregationTime::AfterCall, 500, -3};
    wild.times[1] = {CongregationTime::AtClock, -1, 5000};
    wild.remindMinutes = 61;
    const CongregationSettings bounded = boundedCongregation(wild);
    EXPECT_EQ(bounded.times[0].minutes, maxCongregationMinutes);
    EXPECT_EQ(bounded.times[0].clock, 0);
    EXPECT_EQ(bounded.times[1].minutes, 0);
    EXPECT_EQ(bounded.times[1].clock, 24 * 60 - 1);
    EXPECT_EQ(bounded.remindMinutes, maxCongregationReminder);
}

} // namespace
} // namespace orvanta
