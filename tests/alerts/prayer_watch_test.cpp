#include "watch_fixture.h"

#include <gtest/gtest.h>

// The next prayer and the announcements, over a clock the tests set: every
// moment below is given, nothing waits.
namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

TEST(PrayerSchedule, HasTheReportsTimes) {
    WatchFixture f;
    // As the settings window's change events leave the Dhuhr minutes.
    f.settings.edited.dhuhrMinutes = 2;
    f.settings.calcMethod = u"Muslim World League (MWL)"_s;
    f.settings.asrJuristic = u"Hanafi"_s;

    const PrayerSchedule s = f.schedule.compute(placeTime(day, 12, 0));

    EXPECT_EQ(s.today, day);
    EXPECT_EQ(s.place, u"Al-Fahaheel"_s);
    EXPECT_EQ(timeTexts(s.todays()), f.reportTimes(day));
    ASSERT_EQ(s.events.size(), 18u);
    EXPECT_EQ(s.events.front().date, day.addDays(-1));
    EXPECT_EQ(s.events.back().date, day.addDays(1));
    for (const PrayerEvent& e : s.events) {
        SCOPED_TRACE(e.name.toStdString() + " " + e.date.toString().toStdString());
        ASSERT_TRUE(e.exists());
        // The moment is the text's clock time at the place.
        EXPECT_EQ(e.at, placeTime(e.date, e.text.left(2).toInt(), e.text.mid(3).toInt()));
    }
    EXPECT_EQ(s.todays()[2].text, u"11:56"_s) << "the edited Dhuhr minutes count";
    EXPECT_NE(s.todays()[3].text, u"15:29"_s) << "Hanafi, from the snapshot";

    // No city: the country names the place.
    f.settings.city.clear();
    EXPECT_EQ(f.schedule.compute(placeTime(day, 12, 0)).place, u"Kuwait"_s);
}

TEST(PrayerWatch, NamesTheNextPrayerAndTheTimeLeftThroughTheDay) {
    WatchFixture f;
    const QStringList tomorrow = f.reportTimes(day.addDays(1));
    const struct {
        QDateTime now;
        const char* name;
        QString time;
        QDate date;
        const char* toolTip;
    } cases[] = {
        {placeTime(day, 0, 30), "Fajr", u"03:39"_s, day, "Next: Fajr 03:39, in 3 h 9 min"},
        // Sunrise ends Fajr's time but is no prayer.
        {placeTime(day, 3, 40), "Dhuhr", u"11:54"_s, day, "Next: Dhuhr 11:54, in 8 h 14 min"},
        {placeTime(day, 11, 54).addMSecs(-1), "Dhuhr", u"11:54"_s, day,
         "Next: Dhuhr 11:54, in 1 min"},
        // At its minute a prayer has begun; the next is the one after.
        {placeTime(day, 11, 54), "Asr", u"15:29"_s, day, "Next: Asr 15:29, in 3 h 35 min"},
        {placeTime(day, 14, 17), "Asr", u"15:29"_s, day, "Next: Asr 15:29, in 1 h 12 min"},
        {placeTime(day, 14, 16).addSecs(30), "Asr", u"15:29"_s, day,
         "Next: Asr 15:29, in 1 h 13 min"},
        {placeTime(day, 16, 40), "Maghrib", u"18:40"_s, day, "Next: Maghrib 18:40, in 2 h"},
        {placeTime(day, 19, 0), "Isha", u"20:06"_s, day, "Next: Isha 20:06, in 1 h 6 min"},
        // After Isha: tomorrow's Fajr, from tomorrow's computation.
        {placeTime(day, 20, 6), "Fajr", tomorrow[0], day.addDays(1), nullptr},
        {placeTime(day, 23, 59), "Fajr", tomorrow[0], day.addDays(1), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODateWithMs).toStdString());
        f.watch.tick(c.now);
        const std::optional<PrayerEvent> next = f.watch.nextPrayer();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->name, QString::fromLatin1(c.name));
        EXPECT_EQ(next->text, c.time);
        EXPECT_EQ(next->date, c.date);
        if (c.toolTip) {
            EXPECT_EQ(f.watch.toolTip(), QString::fromLatin1(c.toolTip));
        } else {
            EXPECT_TRUE(f.watch.toolTip().startsWith(u"Next: Fajr "_s + c.time + u", in "_s));
        }
        EXPECT_EQ(f.watch.schedule()->today, day);
    }
    // Just after midnight the new day is today, and its Fajr is next.
    f.watch.tick(placeTime(day.addDays(1), 0, 1));
    EXPECT_EQ(f.watch.schedule()->today, day.addDays(1));
    EXPECT_EQ(timeTexts(f.watch.schedule()->todays()), tomorrow);
    EXPECT_EQ(f.watch.nextPrayer()->text, tomorrow[0]);
    EXPECT_TRUE(f.notifier.sent.empty()) << "never started: nothing is announced";
}

// Tomorrow is computed with tomorrow's settings: across the change to summer
// time its Fajr is an hour later on the clock than today's offset would say.
TEST(PrayerWatch, TomorrowsFajrTakesTomorrowsOffset) {
    WatchFixture f;
    setOsloWithSummerTime(f.settings);
    const QDate saturday(2026, 3, 28);
    const QStringList sunday = f.reportTimes(saturday.addDays(1));

    f.watch.tick(placeTime(saturday, 23, 0, 1.0));
    const std::optional<PrayerEvent> next = f.watch.nextPrayer();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->name, u"Fajr"_s);
    EXPECT_EQ(next->date, saturday.addDays(1));
    EXPECT_EQ(next->text, sunday[0]);
    EXPECT_EQ(next->at, placeTime(saturday.addDays(1), next->text.left(2).toInt(),
                                  next->text.mid(3).toInt(), 2.0));
}

// At 65 degrees north at midsummer the sun stays too high for Fajr and Isha:
// after Maghrib the next prayer that exists is tomorrow's Dhuhr, and nothing
// is announced where Isha would be.
TEST(PrayerWatch, ADayWithoutIshaAt65NorthGoesOnToTheNextTimeThatExists) {
    WatchFixture f;
    f.settings.setPlace("65.0", "25.47", "3.0");
    f.settings.city = u"Oulu"_s;
    const QDate midsummer(2026, 6, 21);
    f.watch.start(placeTime(midsummer, 12, 0));
    f.watch.tick(placeTime(midsummer, 12, 0));
    const std::vector<PrayerEvent> today = f.watch.schedule()->todays();
    ASSERT_EQ(today.size(), 6u);
    EXPECT_FALSE(today[0].exists());
    EXPECT_TRUE(today[0].text.isEmpty());
    EXPECT_FALSE(today[5].exists());
    ASSERT_TRUE(today[4].exists()) << "Maghrib";
    EXPECT_EQ(timeTexts(today), f.reportTimes(midsummer));

    const QDateTime afterMaghrib = today[4].at.addSecs(60);
    f.watch.tick(today[4].at);
    f.watch.tick(afterMaghrib);
    const std::optional<PrayerEvent> next = f.watch.nextPrayer();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->name, u"Dhuhr"_s);
    EXPECT_EQ(next->date, midsummer.addDays(1));
    EXPECT_TRUE(f.watch.toolTip().startsWith(u"Next: Dhuhr "_s)) << f.watch.toolTip().toStdString();

    // Minute by minute through the night: the one announcement is Maghrib's.
    for (QDateTime t = afterMaghrib; t < next->at.addSecs(-60); t = t.addSecs(60)) {
        f.watch.tick(t);
    }
    EXPECT_EQ(f.notifier.sent,
              (std::vector<Announcement>{{u"Maghrib "_s + today[4].text, u"Oulu"_s}}));
}

TEST(PrayerWatch, AnnouncesAPrayerOnceAtItsMinute) {
    WatchFixture f;
    const QDateTime asr = placeTime(day, 15, 29);
    f.watch.start(asr.addSecs(-90));
    f.watch.tick(asr.addSecs(-90));
    // Asleep until the minute of Asr, which is the next minute of the clock.
    EXPECT_EQ(f.watch.untilNextTick(asr.addSecs(-90)), 30s);
    f.watch.tick(asr.addSecs(-30));
    EXPECT_TRUE(f.notifier.sent.empty());
    f.watch.tick(asr);
    const std::vector<Announcement> once{{u"Asr 15:29"_s, u"Al-Fahaheel"_s}};
    EXPECT_EQ(f.notifier.sent, once);
    f.watch.tick(asr.addSecs(20));
    f.watch.tick(asr.addSecs(60));
    EXPECT_EQ(f.notifier.sent, once);
    // Starting again (the box unticked and ticked) repeats nothing.
    f.watch.start(asr.addSecs(70));
    f.watch.tick(asr.addSecs(70));
    EXPECT_EQ(f.notifier.sent, once);
}

// When the box is ticked (or the program starts with it ticked) in the
// minute of a prayer, that prayer is still announced; one whose minute has
// ended is not.
TEST(PrayerWatch, AtTheStartOnlyThisMinutesPrayerIsAnnounced) {
    const struct {
        QDateTime start;
        std::vector<Announcement> expected;
    } cases[] = {
        {placeTime(day, 15, 29).addSecs(30), {{u"Asr 15:29"_s, u"Al-Fahaheel"_s}}},
        {placeTime(day, 15, 29).addSecs(61), {}},
        {placeTime(day, 23, 0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        WatchFixture f;
        f.watch.start(c.start);
        f.watch.tick(c.start);
        f.watch.tick(c.start.addSecs(30));
        EXPECT_EQ(f.notifier.sent, c.expected);
    }
}

// A suspend or a clock set forward passes several prayers at once: only the
// latest is announced, and only while it is less than two minutes old.
TEST(PrayerWatch, AJumpForwardAnnouncesAtMostTheLatestFreshPrayer) {
    const struct {
        const char* what;
        QDateTime to;
        std::vector<Announcement> expected;
    } cases[] = {
        {"across Dhuhr into Asr's minute",
         placeTime(day, 15, 29).addSecs(40),
         {{u"Asr 15:29"_s, u"Al-Fahaheel"_s}}},
        {"across Dhuhr, Asr and Maghrib, Maghrib 90 s ago",
         placeTime(day, 18, 41).addSecs(30),
         {{u"Maghrib 18:40"_s, u"Al-Fahaheel"_s}}},
        {"Asr ten minutes ago: stale", placeTime(day, 15, 39), {}},
        {"past Isha to the next morning", placeTime(day.addDays(1), 9, 0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WatchFixture f;
        const QDateTime before = placeTime(day, 11, 50);
        f.watch.start(before);
        f.watch.tick(before);
        f.watch.tick(c.to);
        EXPECT_EQ(f.notifier.sent, c.expected);
        // The next minutes bring nothing more.
        f.watch.tick(c.to.addSecs(60));
        EXPECT_EQ(f.notifier.sent, c.expected);
    }
}

TEST(PrayerWatch, AClockSetBackRepeatsNothing) {
    WatchFixture f;
    const QDateTime asr = placeTime(day, 15, 29);
    f.watch.start(asr.addSecs(-60));
    f.watch.tick(asr);
    ASSERT_EQ(f.notifier.sent.size(), 1u);
    // Back ten minutes, then minute by minute past Asr again.
    for (QDateTime t = asr.addSecs(-600); t <= asr.addSecs(180); t = t.addSecs(60)) {
        f.watch.tick(t);
    }
    EXPECT_EQ(f.notifier.sent.size(), 1u);
    // The next prayer still comes.
    f.watch.tick(placeTime(day, 18, 40));
    EXPECT_EQ(f.notifier.sent.back(), (Announcement{u"Maghrib 18:40"_s, u"Al-Fahaheel"_s}));
}

TEST(PrayerWatch, NotificationsOffAnnounceNothingAndOnAgainNothingPast) {
    WatchFixture f;
    f.watch.start(placeTime(day, 11, 0));
    f.watch.setNotificationsOn(false);
    f.watch.tick(placeTime(day, 11, 54));
    f.watch.setNotificationsOn(true);
    f.watch.tick(placeTime(day, 11, 55));
    EXPECT_TRUE(f.notifier.sent.empty());
    f.watch.tick(placeTime(day, 15, 29));
    EXPECT_EQ(f.notifier.sent, (std::vector<Announcement>{{u"Asr 15:29"_s, u"Al-Fahaheel"_s}}));
}

// A setting that cannot be read (the user is typing, or typed nonsense)
// shows why in the tool tip, with no message and no announcement; mended,
// the times come back, and what passed meanwhile stays unannounced.
TEST(PrayerWatch, ASettingThatCannotBeReadIsSaidInTheToolTipAlone) {
    const struct {
        const char* latitude;
        const char* zone; // with summer time, else null
        QString reason;
    } cases[] = {
        {"abc", nullptr, u"'abc' is not a valid floating point value"_s},
        {"95", nullptr, u"The latitude 95 is out of range: enter a value from -90 to 90."_s},
        {"29.0825", "Mars/Olympus",
         u"The time zone \"Mars/Olympus\" is not known. Choose one from the list."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        WatchFixture f;
        f.watch.start(placeTime(day, 11, 50));
        f.settings.latitude = QString::fromLatin1(c.latitude);
        if (c.zone) {
            f.settings.summer = true;
            f.settings.zone = QString::fromLatin1(c.zone);
        }
        f.watch.tick(placeTime(day, 11, 54));
        EXPECT_EQ(f.watch.toolTip(), texts::trayCannotCompute.arg(c.reason));
        EXPECT_FALSE(f.watch.schedule());
        EXPECT_FALSE(f.watch.nextPrayer());
        // Asleep until the next minute at most, to try again.
        EXPECT_EQ(f.watch.untilNextTick(placeTime(day, 11, 54).addSecs(15)), 45s);

        f.settings = testing::FakeSettings();
        f.watch.tick(placeTime(day, 11, 55));
        EXPECT_TRUE(f.notifier.sent.empty()) << "Dhuhr passed while the times were unknown";
        EXPECT_EQ(f.watch.toolTip(), u"Next: Asr 15:29, in 3 h 34 min"_s);
    }
}

// The watch wakes for the next minute of the clock or the next prayer,
// whichever is sooner. A time zone of 3.01 hours puts each prayer 24 seconds
// into a minute of the clock.
TEST(PrayerWatch, WakesAtTheNextMinuteOrAtAPrayerBetweenMinutes) {
    WatchFixture f;
    f.watch.tick(placeTime(day, 12, 0));
    EXPECT_EQ(f.watch.untilNextTick(placeTime(day, 12, 0)), 60s);
    EXPECT_EQ(f.watch.untilNextTick(placeTime(day, 12, 0).addMSecs(30250)), 29750ms);

    f.settings.timeZone = u"3.01"_s;
    f.watch.tick(placeTime(day, 12, 0, 3.01));
    const PrayerEvent asr = *f.watch.nextPrayer();
    ASSERT_EQ(asr.name, u"Asr"_s);
    ASSERT_EQ(asr.at.time().second(), 24);
    f.watch.start(asr.at.addSecs(-100));
    f.watch.tick(asr.at.addSecs(-10));
    EXPECT_EQ(f.watch.untilNextTick(asr.at.addSecs(-10)), 10s);
    f.watch.tick(asr.at);
    ASSERT_EQ(f.notifier.sent.size(), 1u);
    EXPECT_EQ(f.notifier.sent[0].summary, u"Asr "_s + asr.text);
}

TEST(PrayerWatch, SaysSoWhenNoPrayerTimeIsLeft) {
    RecordingNotifier notifier;
    PrayerWatch watch(
        [](const QDateTime& now) {
            PrayerSchedule s;
            s.today = now.date();
            PrayerEvent isha;
            isha.slot = IshaSlot;
            isha.name = u"Isha"_s;
            isha.date = s.today;
            s.events.push_back(isha); // none that day
            return s;
        },
        notifier);
    watch.tick(placeTime(day, 12, 0));
    EXPECT_EQ(watch.toolTip(), texts::trayNoNextPrayer);
    EXPECT_FALSE(watch.nextPrayer());
}

// "Show Hijri Date": the tool tip names the place's Hijri day above the next
// prayer; the place's date decides, not UTC's. In Ramadan (and the night
// before it) a third line counts down to the fast's next mark.
TEST(PrayerWatch, TheToolTipNamesTheHijriDayOfThePlace) {
    const struct {
        QDateTime now;
        int correction;
        const char* day;
        const char* fast;
    } cases[] = {
        {placeTime({2026, 2, 17}, 23, 30), 0, "29 Shaban 1447", "Suhur ends in 5 h 34 min"},
        // 22:00 UTC of the 17th is already the 18th at the place.
        {placeTime({2026, 2, 18}, 1, 0), 0, "1 Ramadan 1447", "Suhur ends in 4 h 4 min"},
        {placeTime({2026, 2, 17}, 12, 0), 1, "1 Ramadan 1447", "Iftar in 5 h 39 min"},
        {placeTime({2026, 3, 20}, 12, 0), -1, "30 Ramadan 1447", "Iftar in 5 h 59 min"},
        {placeTime({2026, 3, 21}, 12, 0), -1, "1 Shawwal 1447", nullptr},
    };
    for (const auto& c : cases) {
        WatchFixture f;
        f.settings.hijri = true;
        f.settings.hijriDays = c.correction;
        f.watch.tick(c.now);
        const QStringList lines = f.watch.toolTip().split(u'\n');
        ASSERT_EQ(lines.size(), c.fast ? 3 : 2) << f.watch.toolTip().toStdString();
        EXPECT_EQ(lines[0], QString::fromUtf8(c.day));
        EXPECT_TRUE(lines[1].startsWith(u"Next: "_s)) << lines[1].toStdString();
        if (c.fast) {
            EXPECT_EQ(lines[2], QString::fromUtf8(c.fast));
        }
    }
    WatchFixture off;
    off.watch.tick(placeTime({2026, 2, 18}, 12, 0));
    EXPECT_TRUE(off.watch.toolTip().startsWith(u"Next: "_s)) << off.watch.toolTip().toStdString();
    EXPECT_FALSE(off.watch.toolTip().contains(u"1447"_s));
}

}  // namespace
}  // namespace orvanta
