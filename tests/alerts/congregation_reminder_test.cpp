#include "watch_fixture.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using namespace testing;

// The reminder before a congregation: in its minute, by the rules of every
// reminder (the latest fresh one per tick, never again after a clock set
// back), and only while the option and the minutes ask for it.

struct CongregationWatch : WatchFixture {
    CongregationWatch(int remind = 10, bool show = true) {
        settings.congregationValues.show = show;
        settings.congregationValues.remindMinutes = remind;
        settings.congregationValues.times[CongregationJumuah] = {CongregationTime::AtClock, 0,
                                                                 12 * 60 + 30};
    }
    // Every `step` seconds from `from` to `to`, both included.
    void tickThrough(const QDateTime& from, const QDateTime& to, int step = 20) {
        for (QDateTime t = from; t <= to; t = t.addSecs(step)) {
            watch.tick(t);
        }
    }
};

const QDate friday{2022, 7, 29};

// Kuwait, 31 July 2022: Isha 20:06, its congregation 15 minutes on.
TEST(CongregationReminder, ComesInItsMinuteBesideThePrayersAnnouncement) {
    CongregationWatch f;
    f.watch.start(placeTime(day, 19, 50));
    f.tickThrough(placeTime(day, 19, 50), placeTime(day, 20, 30));
    EXPECT_EQ(f.notifier.sent, (std::vector<Announcement>{
                                   {u"Isha 20:06"_s, u"Al-Fahaheel"_s},
                                   {u"Isha congregation in 10 minutes (20:21)"_s, u"Al-Fahaheel"_s},
                               }));
    // The watch wakes for it; the reminder stands with the event it is about.
    const std::vector<PrayerEvent> today = f.watch.schedule()->todays();
    EXPECT_EQ(today.back().congregationText, u"20:21"_s);
    EXPECT_EQ(today.back().congregationAt, placeTime(day, 20, 21));
}

TEST(CongregationReminder, FridaysDhuhrRemindsOfJumuahsOwnTime) {
    CongregationWatch f(1);
    f.watch.start(placeTime(friday, 12, 0));
    f.tickThrough(placeTime(friday, 12, 0), placeTime(friday, 12, 40));
    ASSERT_EQ(f.notifier.sent.size(), 1u);
    EXPECT_EQ(f.notifier.sent[0].summary, u"Jumu'ah congregation in 1 minute (12:30)"_s);

    // On other days Dhuhr keeps its own row, named as the prayer.
    CongregationWatch sunday(5);
    const QString dhuhr = sunday.reportTimes(day)[2];
    sunday.watch.start(placeTime(day, 11, 40));
    sunday.tickThrough(placeTime(day, 11, 40), placeTime(day, 12, 20));
    ASSERT_EQ(sunday.notifier.sent.size(), 2u);
    EXPECT_EQ(sunday.notifier.sent[0].summary, u"Dhuhr "_s + dhuhr);
    EXPECT_EQ(sunday.notifier.sent[1].summary,
              u"Dhuhr congregation in 5 minutes (%1)"_s.arg(
                  QTime::fromString(dhuhr, u"HH:mm"_s).addSecs(15 * 60).toString(u"HH:mm"_s)));
}

TEST(CongregationReminder, NoBurstAfterAJumpAndNothingAgainAfterAClockSetBack) {
    // Forward across the reminder: stale, so nothing; the prayer too.
    CongregationWatch jump;
    jump.watch.start(placeTime(day, 20, 0));
    jump.watch.tick(placeTime(day, 20, 0));
    jump.watch.tick(placeTime(day, 20, 30));
    EXPECT_TRUE(jump.notifier.sent.empty());

    // Back after it: its minute comes again, the reminder does not.
    CongregationWatch back;
    back.watch.start(placeTime(day, 20, 10));
    back.tickThrough(placeTime(day, 20, 10), placeTime(day, 20, 12));
    ASSERT_EQ(back.notifier.sent.size(), 1u);
    back.tickThrough(placeTime(day, 20, 5), placeTime(day, 20, 13));
    EXPECT_EQ(back.notifier.sent.size(), 1u);
}

TEST(CongregationReminder, NoneWithoutTheOptionTheMinutesOrNotifications) {
    const struct {
        const char* what;
        int remind;
        bool show;
        bool notifications;
    } cases[] = {
        {"option off", 10, false, true},
        {"no minutes", 0, true, true},
        {"notifications off", 10, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CongregationWatch f(c.remind, c.show);
        f.watch.setNotificationsOn(c.notifications);
        f.watch.start(placeTime(day, 19, 50));
        f.tickThrough(placeTime(day, 19, 50), placeTime(day, 20, 30));
        std::vector<Announcement> expected;
        if (c.notifications) {
            expected.push_back({u"Isha 20:06"_s, u"Al-Fahaheel"_s});
        }
        EXPECT_EQ(f.notifier.sent, expected);
        if (!c.show) {
            EXPECT_TRUE(f.watch.schedule()->todays().back().congregationText.isEmpty());
        }
    }
}

} // namespace
} // namespace orvanta
