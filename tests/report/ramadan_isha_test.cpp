#include <gtest/gtest.h>

#include "report/prayer_report.h"
#include "settings/calc_settings.h"
#include "settings/texts.h"
#include "support/report_fixture.h"

// "Umm al-Qura, Makkah (Ramadan: Isha 120 min)": Isha 120 minutes after
// Maghrib on the days of Ramadan by the corrected Hijri date, 90 otherwise.
namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QString ramadanItem = u"Umm al-Qura, Makkah (Ramadan: Isha 120 min)"_s;

struct Rows : TimetableObserver {
    std::vector<TimetableDay> days;
    void reportCleared() override { days.clear(); }
    void timetableBegun(const TimetableTitle&) override {}
    void timetableRow(const TimetableDay& day) override { days.push_back(day); }
};

int minutesOf(const QString& hhmm) {
    return hhmm.left(2).toInt() * 60 + hhmm.mid(3, 2).toInt();
}

// Isha's minutes after Maghrib on each day from `first`.
std::vector<std::pair<QDate, int>> ishaAfterMaghrib(const QString& method, QDate first, int days,
                                                    int correction = 0,
                                                    std::vector<TimetableDay>* rows = nullptr) {
    testing::ReportFixture f;
    f.settings.calcMethod = method;
    // As choosing the item in the window does: the parameter edits, the
    // Dhuhr minutes among them, go into the engine.
    f.settings.applyParameters(QLocale(QLocale::English, QLocale::UnitedKingdom));
    f.settings.hijriDays = correction;
    f.main.shownDate = first;
    f.main.dayCount = QString::number(days);
    Rows observed;
    f.report.setTimetableObserver(&observed);
    f.report.calculate();
    EXPECT_TRUE(f.messages.shown.isEmpty());
    std::vector<std::pair<QDate, int>> gaps;
    for (const TimetableDay& d : observed.days) {
        gaps.emplace_back(d.date, minutesOf(d.times[8]) - minutesOf(d.times[7]));
    }
    if (rows) {
        *rows = observed.days;
    }
    return gaps;
}

TEST(RamadanIsha, OnFromTheFirstDayOfRamadanOffAfterItsLast) {
    ASSERT_TRUE(texts::calcMethodItems.contains(ramadanItem));
    // 1 Ramadan 1447 is 18 February 2026, 1 Shawwal 20 March.
    const auto start = ishaAfterMaghrib(ramadanItem, {2026, 2, 16}, 4);
    EXPECT_EQ(start, (std::vector<std::pair<QDate, int>>{
                         {{2026, 2, 16}, 90}, {{2026, 2, 17}, 90}, {{2026, 2, 18}, 120},
                         {{2026, 2, 19}, 120}}));
    const auto end = ishaAfterMaghrib(ramadanItem, {2026, 3, 18}, 4);
    EXPECT_EQ(end, (std::vector<std::pair<QDate, int>>{
                       {{2026, 3, 18}, 120}, {{2026, 3, 19}, 120}, {{2026, 3, 20}, 90},
                       {{2026, 3, 21}, 90}}));
    // A day's correction moves both ends with the month.
    EXPECT_EQ(ishaAfterMaghrib(ramadanItem, {2026, 2, 16}, 2, 1)[1].second, 120);
    EXPECT_EQ(ishaAfterMaghrib(ramadanItem, {2026, 3, 18}, 2, 1)[1].second, 90);
    EXPECT_EQ(ishaAfterMaghrib(ramadanItem, {2026, 2, 18}, 1, -1)[0].second, 90);
    // The Umm al-Qura item itself keeps 90 minutes all month.
    for (const auto& [date, gap] : ishaAfterMaghrib(u"Umm al-Qura, Makkah"_s, {2026, 2, 17}, 3)) {
        EXPECT_EQ(gap, 90) << date.toString(Qt::ISODate).toStdString();
    }
}

// Outside Ramadan, chosen with the start settings, every time is the Umm
// al-Qura item's.
TEST(RamadanIsha, OutsideRamadanTheTimesAreUmmAlQurasOwn) {
    std::vector<TimetableDay> ramadan;
    std::vector<TimetableDay> plain;
    ishaAfterMaghrib(ramadanItem, {2026, 4, 1}, 30, 0, &ramadan);
    ishaAfterMaghrib(u"Umm al-Qura, Makkah"_s, {2026, 4, 1}, 30, 0, &plain);
    ASSERT_EQ(ramadan.size(), 30u);
    ASSERT_EQ(plain.size(), 30u);
    for (std::size_t i = 0; i < ramadan.size(); ++i) {
        EXPECT_EQ(ramadan[i].times, plain[i].times) << i;
        EXPECT_EQ(ramadan[i].midnightMinutes, plain[i].midnightMinutes) << i;
    }
}

}  // namespace
}  // namespace orvanta
