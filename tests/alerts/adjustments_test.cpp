// The user's adjustments reach the tray through the schedule.

#include "alerts/prayer_schedule.h"
#include "support/fake_views.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

TEST(Adjustments, TheScheduleShowsTheMovedTimes) {
    testing::FakeSettings settings;
    const QDateTime now(QDate(2022, 7, 31), QTime(12, 0), QTimeZone::utc());
    const PrayerSchedule before = ScheduleCalculator(settings, english).compute(now);
    // The six entries follow the day's six slots, so the last one is Isha's, and its unit is
    // minutes: 2 here is the 120 seconds expected below.
    settings.adjust = {0, 0, 0, 0, 0, 2};
    const PrayerSchedule after = ScheduleCalculator(settings, english).compute(now);
    ASSERT_EQ(before.events.size(), after.events.size());
    // The events span more than one day, and each Isha among them must move, while the other slots
    // keep their moment exactly.
    for (std::size_t i = 0; i < before.events.size(); ++i) {
        const PrayerEvent& b = before.events[i];
        const PrayerEvent& a = after.events[i];
        SCOPED_TRACE(b.name.toStdString());
        EXPECT_EQ(a.at, b.slot == IshaSlot ? b.at.addSecs(120) : b.at);
    }
    // Kuwait's 31 July: Isha 20:06, moved to 20:08.
    const std::vector<PrayerEvent> today = after.todays();
    // Isha is the day's last event, so back() picks it; the text has to move along with the
    // moment.
    EXPECT_EQ(today.back().text, u"20:08"_s);
}

} // namespace
} // namespace orvanta
