// What the tray and the "Today" window show in the digits and on the clock
// chosen: the glance's rows, next prayer and countdown, the tool tip and the
// announcement, while the schedule keeps the "HH:MM" its moments come from.

#include "alerts/prayer_alerts.h"
#include "alerts/today_glance.h"
#include "i18n/text_form.h"
#include "watch_fixture.h"

#include <gtest/gtest.h>

namespace orvanta::testing {
namespace {

class ShownAlerts : public ::testing::Test {
protected:
    void SetUp() override {
        setTextForm(TextForm(QLocale(u"ar_SA"_s), Digits::Own, Clock::Hours12));
    }
    void TearDown() override { setTextForm(TextForm()); }
};

// Kuwait, 31 July 2022: Fajr 03:39, Asr 15:29.
TEST_F(ShownAlerts, TheGlanceTheToolTipAndTheAnnouncementInTheFormChosen) {
    WatchFixture f;
    const QDateTime noon = placeTime(day, 11, 55);
    const TodayGlance g = glanceAt(f.schedule.compute(noon), noon);
    EXPECT_EQ(g.next, u"Next: Asr ٣:٢٩ م"_s);
    EXPECT_EQ(g.countdown, u"٣:٣٤"_s);
    ASSERT_FALSE(g.rows.empty());
    EXPECT_EQ(g.rows.front().time, u"٣:٣٩ ص"_s);

    f.watch.start(noon);
    f.watch.tick(noon);
    EXPECT_EQ(f.watch.toolTip(), u"Next: Asr ٣:٢٩ م, in ٣ h ٣٤ min"_s);
    // The moments still come from the times as computed.
    EXPECT_EQ(f.watch.nextPrayer()->text, u"15:29"_s);
    f.watch.tick(placeTime(day, 15, 29));
    ASSERT_EQ(f.notifier.sent.size(), 1u);
    EXPECT_EQ(f.notifier.sent.back().summary, u"Asr ٣:٢٩ م"_s);

    const std::optional<PrayerEvent> maghrib = f.watch.nextPrayer();
    ASSERT_TRUE(maghrib);
    const Reminder tenBefore{&*maghrib, placeTime(day, 18, 30), 10};
    EXPECT_EQ(alerts::reminderSummary(tenBefore, SoundSettings()),
              u"Maghrib in ١٠ minutes (٦:٤٠ م)"_s);
}

} // namespace
} // namespace orvanta::testing
