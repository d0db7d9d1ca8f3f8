#pragma once

#include "alerts/prayer_schedule.h"
#include "settings/sound_settings.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvanta {

// What the tray's player is asked to play: the sound of a prayer (the user's
// file or the built-in chime) or the short tone of a reminder.
struct SoundCue {
    enum Kind { PrayerSound, ReminderTone };
    Kind kind = PrayerSound;
    Slot slot = FajrSlot;
    QString file; // empty: the built-in chime
    int volume = 80;
    friend bool operator==(const SoundCue&, const SoundCue&) = default;
};

// Where sounds go: the player in the program, a recorder in tests.
class SoundOut {
public:
    virtual ~SoundOut() = default;
    virtual void play(const SoundCue& cue) = 0;
};

// A notification some minutes before a time: before a prayer, before
// sunrise (the end of Fajr's time), before a prayer's congregation, or in
// Ramadan before a fast mark (then `fast` is set and `event` is null).
struct Reminder {
    const PrayerEvent* event = nullptr;
    QDateTime at; // when it is due
    int minutes = 0;
    bool congregation = false; // before the event's congregation, not its call
    const FastMark* fast = nullptr;
};

// The pure rules of the sounds and reminders, apart from any clock.
namespace alerts {

// The prayer's name in announcements: Friday's Dhuhr is Jumu'ah where the
// settings ask for it; its time stays Dhuhr's.
QString prayerName(const PrayerEvent& e, const SoundSettings& s);
// Which of the five, or nothing for sunrise.
std::optional<SoundSettings::Prayer> prayerOf(Slot slot);
// When the reminder of `e` is due, or nothing when the settings want none.
std::optional<Reminder> reminderOf(const PrayerEvent& e, const SoundSettings& s);
// When the reminder of `e`'s congregation is due: `minutes` (the schedule's
// congregationRemindMinutes) before it, or nothing when there is none.
std::optional<Reminder> congregationReminderOf(const PrayerEvent& e, int minutes);
// When the reminder of a fast mark is due: only on a day of Ramadan, and only
// when the settings want one.
std::optional<Reminder> reminderOf(const FastMark& m, const SoundSettings& s);
// "Asr in 10 minutes (15:42)", "Sunrise in 15 minutes: Fajr time ends",
// "Isha congregation in 10 minutes (20:15)" (a Friday's Dhuhr: "Jumu'ah
// congregation ..."), "Iftar in 10 minutes (17:42)".
QString reminderSummary(const Reminder& r, const SoundSettings& s);
// Ramadan's line before a fast mark: "Suhur ends in %1" or "Iftar in %1",
// with the time left as the caller writes it.
QString fastLine(const FastMark& m, const QString& timeLeft);
// The sound at a prayer's time, or nothing when it is to be silent.
std::optional<SoundCue> prayerSound(const PrayerEvent& e, const SoundSettings& s);
// The tone of a reminder, or nothing.
std::optional<SoundCue> reminderTone(const Reminder& r, const SoundSettings& s);

}  // namespace alerts
}  // namespace orvanta
