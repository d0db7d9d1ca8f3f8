/*
 * Drives the prayer watch through given moments of the clock and checks which sounds it plays,
 * which notifications it sends and in which tick. The fixture gives the watch a sound output that
 * only records, and each tick first stores its moment there, so that every cue is kept with the
 * tick that caused it. A test that changes the sound settings hands them to the watch again and
 * then starts it before ticking. Notifications and sounds are gathered in two separate lists,
 * since settings can silence the sound and leave the notification.
 */
#include "watch_fixture.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

// The sounds and reminders: what is played and said, and in which tick.
struct Heard {
    QDateTime tick;
    SoundCue cue;
    friend bool operator==(const Heard&, const Heard&) = default;
    // GoogleTest finds this overload by argument-dependent lookup and uses it when a comparison of
    // heard cues fails; without it the failure would show raw bytes.
    friend void PrintTo(const Heard& h, std::ostream* os) {
        *os << h.tick.toString(Qt::ISODate).toStdString() << " kind " << h.cue.kind << " slot "
            << h.cue.slot << " \"" << h.cue.file.toStdString() << "\" vol " << h.cue.volume;
    }
};

struct RecordingSoundOut : SoundOut {
    // Set by the fixture's tickAt before each tick. play() is not told the time, so a tick sent
    // straight to the watch would record its cues under the moment of an earlier one.
    QDateTime now;
    std::vector<Heard> heard;
    void play(const SoundCue& cue) override { heard.push_back({now, cue}); }
};

struct SoundWatchFixture : WatchFixture {
    RecordingSoundOut out;
    SoundSettings sound;
    SoundWatchFixture() {
        sound.soundOn = true;
        sound.fajrFile = u"/sounds/fajr.ogg"_s;
        sound.otherFile = u"/sounds/adhan.opus"_s;
        sound.volume = 70;
        sound.remindMinutes = 10;
        // The watch is given the address of this fixture's own output, so two fixtures in one test
        // never mix their cues.
        watch.setSoundOut(&out);
        watch.setSoundSettings(sound);
    }
    // The order matters: the watch calls play() from within tick(), and the recorder must already
    // hold the new moment by then.
    void tickAt(const QDateTime& t) {
        out.now = t;
        watch.tick(t);
    }
    // Every `step` from `from` to `to`, both included.
    void tickThrough(const QDateTime& from, const QDateTime& to, int step = 60) {
        // The end gets a tick of its own only when the span is a whole number of steps: 15:00:00
        // to 15:31:30 in steps of 20 s ends with 15:31:20.
        for (QDateTime t = from; t <= to; t = t.addSecs(step)) {
            tickAt(t);
        }
    }
};

const QDate friday{2022, 7, 29};

TEST(PrayerSound, TheReminderComesNMinutesBeforeAndTheFileInThePrayersMinute) {
    SoundWatchFixture f;
    const QDateTime asr = placeTime(day, 15, 29);
    f.watch.start(placeTime(day, 15, 0));
    // Woken every 20 s: each thing once, in its own minute.
    f.tickThrough(placeTime(day, 15, 0), asr.addSecs(150), 20);
    EXPECT_EQ(f.notifier.sent, (std::vector<Announcement>{
                                   {u"Asr in 10 minutes (15:29)"_s, u"Al-Fahaheel"_s},
                                   {u"Asr 15:29"_s, u"Al-Fahaheel"_s},
                               }));
    // The reminder is due at 15:29 less 600 s, which is 15:19:00, and the 20 s steps meet both
    // moments exactly. A reminder tone carries no file, but it does carry the volume.
    EXPECT_EQ(f.out.heard,
              (std::vector<Heard>{
                  {asr.addSecs(-600), {SoundCue::ReminderTone, AsrSlot, QString(), 70}},
                  {asr, {SoundCue::PrayerSound, AsrSlot, u"/sounds/adhan.opus"_s, 70}},
              }));
    // The watch wakes for the reminder's minute too, between minutes of the
    // clock where a zone puts it there.
    EXPECT_EQ(f.watch.untilNextTick(placeTime(day, 18, 29).addSecs(50)), 10s);

    // Fajr has its own file; Isha the common one.
    f.tickAt(placeTime(day, 20, 6));
    const QString fajr = f.reportTimes(day.addDays(1))[0];
    // The report's time is "HH:mm": the first two characters are the hour, and what follows the
    // colon is the minute.
    f.tickAt(placeTime(day.addDays(1), fajr.left(2).toInt(), fajr.mid(3).toInt()));
    // Two cues from Asr, one from Isha and one from Fajr. The ticks jump straight into the minutes
    // of Isha and Fajr, so what was passed on the way, such as Maghrib and the reminders, is stale
    // and adds nothing.
    ASSERT_EQ(f.out.heard.size(), 4u);
    EXPECT_EQ(f.out.heard[2].cue.file, u"/sounds/adhan.opus"_s);
    EXPECT_EQ(f.out.heard[2].cue.slot, IshaSlot);
    EXPECT_EQ(f.out.heard[3].cue.file, u"/sounds/fajr.ogg"_s);
    EXPECT_EQ(f.out.heard[3].cue.slot, FajrSlot);
}

// Which sounds the settings let through; the notifications are the same in
// every case but the last.
TEST(PrayerSound, TheSettingsChooseWhatSounds) {
    // Only Asr falls within the ticks, 15:00 to 15:31. Its own switch therefore silences both tone
    // and file, while the switch of Dhuhr must change nothing.
    const struct {
        const char* what;
        std::function<void(SoundSettings&)> set;
        std::vector<SoundCue::Kind> heard;
    } cases[] = {
        {"all on", [](SoundSettings&) {}, {SoundCue::ReminderTone, SoundCue::PrayerSound}},
        {"Asr off", [](SoundSettings& s) { s.prayerOn[SoundSettings::Asr] = false; }, {}},
        {"Dhuhr off",
         [](SoundSettings& s) { s.prayerOn[SoundSettings::Dhuhr] = false; },
         {SoundCue::ReminderTone, SoundCue::PrayerSound}},
        {"no tone", [](SoundSettings& s) { s.reminderTone = false; }, {SoundCue::PrayerSound}},
        {"sound off", [](SoundSettings& s) { s.soundOn = false; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoundWatchFixture f;
        // The fixture's constructor has already handed over the unchanged settings, so the changed
        // ones are set again before the start.
        c.set(f.sound);
        f.watch.setSoundSettings(f.sound);
        f.watch.start(placeTime(day, 15, 0));
        f.tickThrough(placeTime(day, 15, 0), placeTime(day, 15, 31));
        std::vector<SoundCue::Kind> kinds;
        for (const Heard& h : f.out.heard) {
            kinds.push_back(h.cue.kind);
        }
        EXPECT_EQ(kinds, c.heard);
        // The reminder at 15:19 and Asr at 15:29 are still announced when their sounds are off.
        EXPECT_EQ(f.notifier.sent.size(), 2u);
    }
    // "Notifications" off: no reminder, no sound.
    SoundWatchFixture f;
    f.watch.setNotificationsOn(false);
    f.watch.start(placeTime(day, 15, 0));
    f.tickThrough(placeTime(day, 15, 0), placeTime(day, 15, 31));
    EXPECT_TRUE(f.notifier.sent.empty());
    EXPECT_TRUE(f.out.heard.empty());
}

// A clock set back after the sound repeats neither it nor the reminder; a
// jump forward across a reminder into the prayer's minute brings the prayer
// alone, and across both far past it nothing.
TEST(PrayerSound, NoDoublePlayAfterAClockJump) {
    SoundWatchFixture f;
    const QDateTime asr = placeTime(day, 15, 29);
    f.watch.start(placeTime(day, 15, 0));
    f.tickThrough(placeTime(day, 15, 0), asr);
    ASSERT_EQ(f.out.heard.size(), 2u);
    // From 15:14 to 15:31, so the minutes of the reminder and of the prayer both come a second
    // time.
    f.tickThrough(asr.addSecs(-900), asr.addSecs(120));
    EXPECT_EQ(f.out.heard.size(), 2u);
    EXPECT_EQ(f.notifier.sent.size(), 2u);

    // Each jump starts at noon, after Dhuhr's 11:54. The targets are 15:29:30, 15:19:30 and
    // 15:39:00: the first two lie 30 s after something due, the last is too late for anything.
    const struct {
        const char* what;
        QDateTime to;
        std::vector<SoundCue::Kind> heard;
        QStringList said;
    } jumps[] = {
        {"into Asr's minute", asr.addSecs(30), {SoundCue::PrayerSound}, {u"Asr 15:29"_s}},
        {"into the reminder's minute",
         asr.addSecs(-570),
         {SoundCue::ReminderTone},
         {u"Asr in 10 minutes (15:29)"_s}},
        {"ten minutes past Asr", asr.addSecs(600), {}, {}},
    };
    for (const auto& j : jumps) {
        SCOPED_TRACE(j.what);
        SoundWatchFixture g;
        g.watch.start(placeTime(day, 12, 0));
        g.tickAt(placeTime(day, 12, 0));
        g.tickAt(j.to);
        // One more minute, to show that what the jump skipped is not made up for later.
        g.tickAt(j.to.addSecs(60));
        std::vector<SoundCue::Kind> kinds;
        for (const Heard& h : g.out.heard) {
            kinds.push_back(h.cue.kind);
        }
        QStringList said;
        for (const Announcement& a : g.notifier.sent) {
            said << a.summary;
        }
        EXPECT_EQ(kinds, j.heard);
        EXPECT_EQ(said, j.said);
    }
}

TEST(PrayerSound, FridaysDhuhrIsJumuahUnlessTurnedOff) {
    const QStringList fridayTimes = WatchFixture().reportTimes(friday);
    const QString dhuhr = fridayTimes[2];
    const struct {
        QDate date;
        bool jumuah;
        QString name;
    } cases[] = {
        {friday, true, u"Jumu'ah"_s},
        {friday, false, u"Dhuhr"_s},
        {day, true, u"Dhuhr"_s}, // a Sunday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString() + (c.jumuah ? " on" : " off"));
        SoundWatchFixture f;
        f.sound.jumuah = c.jumuah;
        f.sound.remindMinutes = 5;
        f.watch.setSoundSettings(f.sound);
        const QStringList times = f.reportTimes(c.date);
        // Index 2 is Dhuhr, after Fajr and Sunrise. The time comes from the report for that date,
        // so the Friday and the Sunday each use their own.
        const QDateTime at = placeTime(c.date, times[2].left(2).toInt(), times[2].mid(3).toInt());
        // Ten minutes ahead leaves room for the reminder, which is due five minutes before the
        // prayer.
        f.watch.start(at.addSecs(-600));
        f.tickThrough(at.addSecs(-600), at.addSecs(60));
        EXPECT_EQ(f.notifier.sent,
                  (std::vector<Announcement>{
                      {c.name + u" in 5 minutes ("_s + times[2] + u")"_s, u"Al-Fahaheel"_s},
                      {c.name + u" "_s + times[2], u"Al-Fahaheel"_s},
                  }));
        ASSERT_EQ(f.out.heard.size(), 2u);
        // The Friday name changes only what is said: the cue keeps the slot of Dhuhr and the
        // common file.
        EXPECT_EQ(f.out.heard[1].cue.slot, DhuhrSlot) << "Dhuhr's sound";
        EXPECT_EQ(f.out.heard[1].cue.file, u"/sounds/adhan.opus"_s);
    }
    EXPECT_FALSE(dhuhr.isEmpty());
}

TEST(PrayerSound, SunriseReminderEndsFajrAndSunriseItselfIsSilent) {
    SoundWatchFixture f;
    // Zero turns off the reminders before prayers; the one before sunrise has its own minutes and
    // still comes.
    f.sound.remindMinutes = 0;
    f.sound.sunriseMinutes = 15;
    f.watch.setSoundSettings(f.sound);
    // Sunrise 05:07.
    f.watch.start(placeTime(day, 4, 40));
    // The span runs on past 05:07, so the single entry in each list also shows that sunrise itself
    // brings neither notification nor sound. The reminder is due at 05:07 less 15 minutes, 04:52.
    f.tickThrough(placeTime(day, 4, 40), placeTime(day, 5, 20));
    EXPECT_EQ(f.notifier.sent,
              (std::vector<Announcement>{
                  {u"Sunrise in 15 minutes: Fajr time ends"_s, u"Al-Fahaheel"_s}}));
    EXPECT_EQ(f.out.heard,
              (std::vector<Heard>{
                  {placeTime(day, 4, 52), {SoundCue::ReminderTone, SunriseSlot, QString(), 70}}}));

    // One minute, said as one.
    SoundWatchFixture g;
    g.sound.remindMinutes = 1;
    g.sound.sunriseMinutes = 1;
    g.watch.setSoundSettings(g.sound);
    g.watch.start(placeTime(day, 5, 5));
    g.tickThrough(placeTime(day, 5, 5), placeTime(day, 5, 7));
    g.watch.start(placeTime(day, 11, 52));
    // Stops a minute short of Dhuhr at 11:54, so only its reminder at 11:53 joins the sunrise
    // reminder of 05:06.
    g.tickThrough(placeTime(day, 11, 52), placeTime(day, 11, 53));
    EXPECT_EQ(g.notifier.sent, (std::vector<Announcement>{
                                   {u"Sunrise in 1 minute: Fajr time ends"_s, u"Al-Fahaheel"_s},
                                   {u"Dhuhr in 1 minute (11:54)"_s, u"Al-Fahaheel"_s}}));
}

// With everything new off, a whole Friday is announced as before this
// feature: the five prayers by their names, nothing else, no sound.
TEST(PrayerSound, EverythingOffAnnouncesAsBefore) {
    SoundWatchFixture f;
    f.sound = SoundSettings();
    // Cleared on top of the defaults, because the expected list below names Friday's noon prayer
    // Dhuhr.
    f.sound.jumuah = false;
    f.watch.setSoundSettings(f.sound);
    const QStringList times = f.reportTimes(friday);
    f.watch.start(placeTime(friday, 0, 0));
    f.tickThrough(placeTime(friday, 0, 0), placeTime(friday, 23, 59));
    std::vector<Announcement> expected;
    // Index 1 is left out: it is Sunrise, which is no prayer. The slots and the report's times
    // share one order, so the same index serves both.
    for (const int i : {0, 2, 3, 4, 5}) {
        expected.push_back({slotName(scheduleSlots[i]) + u" "_s + times[i], u"Al-Fahaheel"_s});
    }
    EXPECT_EQ(f.notifier.sent, expected);
    EXPECT_TRUE(f.out.heard.empty());
    // And the watch wakes as before: once a minute, or at a prayer.
    EXPECT_EQ(f.watch.untilNextTick(placeTime(friday, 12, 0).addSecs(10)), 50s);
}

} // namespace
} // namespace orvanta
