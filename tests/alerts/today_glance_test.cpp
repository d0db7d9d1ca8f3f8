// The "Today" window's texts at injected instants: the current prayer, the
// next one with its countdown, the rows' states and, in Ramadan, the line of
// the fast.

#include "alerts/today_glance.h"
#include "calendar/hijri_date.h"
#include "watch_fixture.h"

#include <gtest/gtest.h>

namespace orvanta::testing {
namespace {

using State = TodayGlance::State;

// The place's clock time with seconds, as a moment.
QDateTime placeTimeS(QDate date, int hour, int minute, int second, double offset = 3.0) {
    return placeTime(date, hour, minute, offset).addSecs(second);
}

TodayGlance glance(WatchFixture& f, const QDateTime& now) {
    return glanceAt(f.schedule.compute(now), now);
}

std::vector<State> states(const TodayGlance& g) {
    std::vector<State> s;
    for (const TodayGlance::Row& row : g.rows) {
        s.push_back(row.state);
    }
    return s;
}

TEST(CountdownText, HoursAndMinutesThenSecondsInTheLastMinutes) {
    const QDateTime at(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    struct Case {
        qint64 msBefore;
        const char* text;
    } cases[] = {
        {(7 * 3600 + 5 * 60) * 1000LL, "7:05"},
        {(25 * 3600) * 1000LL, "25:00"},   // never wraps into a day
        {(60 * 60 + 30) * 1000LL, "1:01"}, // a begun minute counts
        {(10 * 60 + 1) * 1000LL, "0:11"},
        {(10 * 60) * 1000LL, "0:10:00"},
        {(4 * 60 + 35) * 1000LL - 400, "0:04:35"}, // a begun second counts
        {999, "0:00:01"},
        {0, "0:00:00"},
        {-5000, "0:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countdownText(at.addMSecs(-c.msBefore), at), QString::fromLatin1(c.text))
            << c.msBefore << " ms before";
    }
}

// Kuwait, 31 July 2022: Fajr 03:39, Sunrise 05:07, Dhuhr 11:54, Asr 15:29,
// Maghrib 18:40, Isha 20:06; 1 August's Fajr 03:40.
TEST(TodayGlance, ThroughTheDay) {
    WatchFixture f;
    ASSERT_EQ(f.reportTimes(day), (QStringList{u"03:39"_s, u"05:07"_s, u"11:54"_s, u"15:29"_s,
                                               u"18:40"_s, u"20:06"_s}));
    ASSERT_EQ(f.reportTimes(day.addDays(1))[0], u"03:40"_s);
    constexpr State P = State::Passed, C = State::Current, N = State::Coming;
    struct Case {
        int h, m, s;
        const char* current;
        const char* next;
        const char* countdown;
        std::vector<State> rows;
    } cases[] = {
        {2, 0, 0, "Now: Isha", "Next: Fajr 03:39", "1:39", {N, N, N, N, N, N}},
        {3, 29, 30, "Now: Isha", "Next: Fajr 03:39", "0:09:30", {N, N, N, N, N, N}},
        {3, 39, 0, "Now: Fajr", "Next: Dhuhr 11:54", "8:15", {C, N, N, N, N, N}},
        {6, 0, 0, "Now: after sunrise", "Next: Dhuhr 11:54", "5:54", {P, P, N, N, N, N}},
        {11, 50, 0, "Now: after sunrise", "Next: Dhuhr 11:54", "0:04:00", {P, P, N, N, N, N}},
        {15, 30, 0, "Now: Asr", "Next: Maghrib 18:40", "3:10", {P, P, P, C, N, N}},
        // After Isha, to tomorrow's Fajr, across midnight.
        {20, 30, 0, "Now: Isha", "Next: Fajr 03:40", "7:10", {P, P, P, P, P, C}},
        {23, 59, 30, "Now: Isha", "Next: Fajr 03:40", "3:41", {P, P, P, P, P, C}},
    };
    for (const Case& c : cases) {
        const TodayGlance g = glance(f, placeTimeS(day, c.h, c.m, c.s));
        SCOPED_TRACE(QTime(c.h, c.m, c.s).toString().toStdString());
        EXPECT_EQ(g.current, QString::fromLatin1(c.current));
        EXPECT_EQ(g.next, QString::fromLatin1(c.next));
        EXPECT_EQ(g.countdown, QString::fromLatin1(c.countdown));
        EXPECT_EQ(states(g), c.rows);
        EXPECT_EQ(g.place, u"Al-Fahaheel"_s);
        EXPECT_TRUE(g.ramadan.isEmpty()) << "July 2022 held no day of Ramadan";
    }

    // Past midnight the rows are the new day's, all to come, while Isha's
    // time goes on until Fajr.
    const TodayGlance after = glance(f, placeTimeS(day.addDays(1), 0, 0, 30));
    EXPECT_EQ(after.current, u"Now: Isha"_s);
    EXPECT_EQ(after.countdown, u"3:40"_s);
    EXPECT_EQ(after.rows[0].time, u"03:40"_s);
    EXPECT_EQ(states(after), std::vector<State>(6, State::Coming));
}

// Far north at midsummer there is no Fajr and no Isha: their rows say so
// and are never passed, and after Maghrib the countdown runs to the next
// prayer that exists, tomorrow's Dhuhr, with Maghrib's time going on.
TEST(TodayGlance, ADayWithoutFajrAndIshaAt65North) {
    WatchFixture f;
    f.settings.setPlace("65.0", "25.47", "3.0");
    f.settings.city = u"Oulu"_s;
    const QDate midsummer(2026, 6, 21);
    const QStringList times = f.reportTimes(midsummer);
    ASSERT_TRUE(times[0].isEmpty());
    ASSERT_TRUE(times[5].isEmpty());
    // Maghrib falls after midnight there; an hour after it.
    const QDateTime maghrib = f.schedule.compute(placeTime(midsummer, 12, 0)).todays()[4].at;
    ASSERT_TRUE(maghrib.isValid());
    const TodayGlance g = glance(f, maghrib.addSecs(3600));
    EXPECT_EQ(g.rows[0].time, u"--:--"_s);
    EXPECT_EQ(g.rows[5].time, u"--:--"_s);
    EXPECT_EQ(g.rows[0].state, State::Coming);
    EXPECT_EQ(g.rows[5].state, State::Coming);
    EXPECT_EQ(g.current, u"Now: Maghrib"_s);
    EXPECT_EQ(g.next, u"Next: Dhuhr "_s + f.reportTimes(midsummer.addDays(1))[2]);
    EXPECT_FALSE(g.countdown.isEmpty());
}

// "Show Congregation Times": each prayer's congregation beside its time,
// Jumu'ah's on a Friday; nothing beside Sunrise.
TEST(TodayGlance, CongregationBesideEachPrayer) {
    WatchFixture f;
    EXPECT_FALSE(glance(f, placeTime(day, 12, 0)).congregation);
    EXPECT_TRUE(glance(f, placeTime(day, 12, 0)).rows[0].congregation.isEmpty());
    f.settings.congregationValues.show = true;
    const auto texts = [&](QDate date) {
        const TodayGlance g = glance(f, placeTime(date, 12, 0));
        EXPECT_TRUE(g.congregation);
        QStringList t;
        for (const TodayGlance::Row& row : g.rows) {
            t << row.congregation;
        }
        return t;
    };
    // Sunday 31 July 2022 with the start values (20, 15, 15, 5, 15 minutes).
    EXPECT_EQ(texts(day),
              (QStringList{u"03:59"_s, QString(), u"12:09"_s, u"15:44"_s, u"18:45"_s, u"20:21"_s}));
    // Friday 5 August: Dhuhr's column is Jumu'ah's, 30 minutes after the call.
    const QDate friday(2022, 8, 5);
    ASSERT_EQ(friday.dayOfWeek(), Qt::Friday);
    const QTime dhuhr = QTime::fromString(f.reportTimes(friday)[2], u"HH:mm"_s);
    EXPECT_EQ(texts(friday)[2], dhuhr.addSecs(30 * 60).toString(u"HH:mm"_s));
}

// The countdown is the time that passes, not the difference of two clock
// readings: across the change to summer time an hour of the clock is skipped.
TEST(TodayGlance, CountdownAcrossTheChangeToSummerTime) {
    WatchFixture f;
    setOsloWithSummerTime(f.settings);
    const QDate saturday(2026, 3, 28);
    const QString fajr = f.reportTimes(saturday.addDays(1))[0];
    const QTime sundayFajr = QTime::fromString(fajr, u"HH:mm"_s);
    ASSERT_TRUE(sundayFajr.isValid());

    const TodayGlance g = glance(f, placeTime(saturday, 23, 0, 1.0));
    EXPECT_EQ(g.next, u"Next: Fajr "_s + fajr);
    // 23:00 to midnight, then the Sunday's clock time less the skipped hour.
    const int minutes = 60 + sundayFajr.hour() * 60 + sundayFajr.minute() - 60;
    EXPECT_EQ(g.countdown, u"%1:%2"_s.arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0')));
}

// The first day of Ramadan after `from` by the calendar the settings use, and
// its last day.
std::pair<QDate, QDate> ramadanOf(QDate from) {
    QDate first = from;
    while (hijriDate(first)->month != 9) {
        first = first.addDays(1);
    }
    QDate last = first;
    while (hijriDate(last.addDays(1))->month == 9) {
        last = last.addDays(1);
    }
    return {first, last};
}

TEST(TodayGlance, RamadanCountsDownToSuhursEndAndToIftar) {
    WatchFixture f;
    const auto [first, last] = ramadanOf(QDate(2023, 3, 1));
    ASSERT_GE(first.daysTo(last), 28);
    const QDate mid = first.addDays(10);
    const QStringList times = f.reportTimes(mid);
    const QTime fajr = QTime::fromString(times[0], u"HH:mm"_s);
    const QTime maghrib = QTime::fromString(times[4], u"HH:mm"_s);
    const auto left = [](QTime from, QTime to) {
        const int m = (from.secsTo(to) + 59) / 60;
        return u"%1:%2"_s.arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0'));
    };

    EXPECT_EQ(glance(f, placeTime(mid, 2, 0)).ramadan,
              u"Suhur ends in "_s + left(QTime(2, 0), fajr));
    EXPECT_EQ(glance(f, placeTime(mid, 12, 0)).ramadan,
              u"Iftar in "_s + left(QTime(12, 0), maghrib));
    // With Imsak shown, Suhur ends at Imsak.
    f.settings.imsak = true;
    f.settings.imsakMinuteCount = 10;
    const TodayGlance withImsak = glance(f, placeTime(mid, 2, 0));
    EXPECT_EQ(withImsak.ramadan, u"Suhur ends in "_s + left(QTime(2, 10), fajr));
    ASSERT_EQ(withImsak.rows.size(), 7u);
    EXPECT_EQ(withImsak.rows[0].name, u"Imsak"_s);
    EXPECT_EQ(withImsak.rows[0].time, fajr.addSecs(-600).toString(u"HH:mm"_s));
    f.settings.imsak = false;

    // The night before the first day counts down to its Suhur, but not that
    // day's afternoon; the evening of the last day counts down to nothing.
    EXPECT_TRUE(glance(f, placeTime(first.addDays(-1), 12, 0)).ramadan.isEmpty());
    EXPECT_TRUE(glance(f, placeTime(first.addDays(-1), 22, 0)).ramadan.startsWith(u"Suhur"_s));
    EXPECT_TRUE(glance(f, placeTime(last, 12, 0)).ramadan.startsWith(u"Iftar"_s));
    EXPECT_TRUE(glance(f, placeTime(last, 22, 0)).ramadan.isEmpty());

    // The corrected Hijri date decides: a day later, the first day is not yet
    // Ramadan.
    f.settings.hijriDays = -1;
    EXPECT_TRUE(glance(f, placeTime(first, 12, 0)).ramadan.isEmpty());
}

// The tray's tool tip carries the same line, in its own words for the time
// left, and a reminder may be set before each mark.
TEST(TodayGlance, RamadanInTheToolTipAndItsReminders) {
    WatchFixture f;
    const QDate mid = ramadanOf(QDate(2023, 3, 1)).first.addDays(10);
    const QStringList times = f.reportTimes(mid);
    const QTime maghrib = QTime::fromString(times[4], u"HH:mm"_s);
    SoundSettings s;
    s.iftarMinutes = 15;
    s.suhurMinutes = 30;
    f.watch.setSoundSettings(s);
    const QDateTime before =
        placeTime(mid, maghrib.addSecs(-20 * 60).hour(), maghrib.addSecs(-20 * 60).minute());
    f.watch.start(before);
    f.watch.tick(before);
    EXPECT_TRUE(f.watch.toolTip().endsWith(u"\nIftar in 20 min"_s))
        << f.watch.toolTip().toStdString();

    const QDateTime due = before.addSecs(5 * 60);
    EXPECT_EQ(f.watch.untilNextTick(before.addSecs(4 * 60 + 30)).count(), 30000);
    f.watch.tick(due);
    ASSERT_EQ(f.notifier.sent.size(), 1u);
    EXPECT_EQ(f.notifier.sent[0].summary, u"Iftar in 15 minutes (%1)"_s.arg(times[4]));

    // Outside Ramadan, none.
    WatchFixture g;
    g.watch.setSoundSettings(s);
    const QDateTime july = placeTime(day, 18, 25);
    g.watch.start(july.addSecs(-60));
    g.watch.tick(july);
    EXPECT_TRUE(g.notifier.sent.empty());
    EXPECT_FALSE(g.watch.toolTip().contains(u"Iftar"_s));
}

} // namespace
} // namespace orvanta::testing
