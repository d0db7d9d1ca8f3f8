#pragma once

#include <QString>
#include <array>

namespace orvanta {

// What the tray does beside its silent announcement: a sound at each prayer,
// a reminder some minutes before, a reminder before sunrise, and Friday's
// Dhuhr named Jumu'ah. Plain values: the "Sound" page edits them, "Remember
// Settings" keeps them, the tray's watch reads them at each tick.
struct SoundSettings {
    // The five prayers in the order of the day.
    enum Prayer { Fajr, Dhuhr, Asr, Maghrib, Isha, PrayerCount };

    static constexpr int maxRemindMinutes = 60;
    static constexpr int maxVolume = 100;

    // The sound at the prayer times, as a whole.
    bool soundOn = false;
    // Per prayer, while soundOn.
    std::array<bool, PrayerCount> prayerOn{true, true, true, true, true};
    // A recording of the user's choice; empty: the built-in chime.
    QString fajrFile;
    QString otherFile; // every prayer but Fajr
    int volume = 80;   // 0..100
    // A notification this many minutes before each prayer; 0: none.
    int remindMinutes = 0;
    // The reminder also sounds a short tone (while soundOn).
    bool reminderTone = true;
    // "Sunrise in N minutes: Fajr time ends", this many minutes before; 0: none.
    int sunriseMinutes = 0;
    // On Fridays Dhuhr's announcement and reminder say "Jumu'ah".
    bool jumuah = true;
    // On the days of Ramadan: "Suhur ends in N minutes" before Imsak (Fajr
    // without "Show Imsak"), "Iftar in N minutes" before Maghrib; 0: none.
    int suhurMinutes = 0;
    int iftarMinutes = 0;

    QString fileFor(Prayer p) const { return p == Fajr ? fajrFile : otherFile; }
    friend bool operator==(const SoundSettings&, const SoundSettings&) = default;
};

}  // namespace orvanta
