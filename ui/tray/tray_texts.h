#pragma once

#include "alerts/alert_texts.h"
#include "i18n/tr_text.h"
#include "ui/ui_texts.h"

#include <QString>

// Every text of the tray: its menu, its notifications and the sound with its
// page in More Settings, shared by the code and its tests.
namespace orvanta::ui_texts {

// The tray icon's menu. A time item: %1 the name, %2 the time.
inline constexpr TrText trayTimeItem = ORVANTA_TR("Tray", "%1 %2");
// In place of a time that does not exist that day.
inline constexpr const auto& trayNoTime = texts::noTime;
inline constexpr TrText trayShowCaption = ORVANTA_TR("Tray", "Show Orvanta");
inline constexpr TrText traySettingsCaption = ORVANTA_TR("Tray", "Settings");
inline constexpr TrText trayMonthCaption = ORVANTA_TR("Tray", "Month...");
inline constexpr TrText trayNotificationsCaption = ORVANTA_TR("Tray", "Notifications");
inline constexpr TrText trayQuitCaption = ORVANTA_TR("Tray", "Quit");
inline constexpr TrText trayMenuName = ORVANTA_TR("Tray", "Orvanta tray menu");
// The name the desktop's notification service shows for the program.
inline const QString notificationAppName = QStringLiteral("Orvanta");
// The icon the notification service shows, by the name it is installed under.
inline const QString notificationIconName = QStringLiteral("orvanta");

// The sound at prayer times. The tray menu's item that ends it.
inline constexpr TrText trayStopCaption = ORVANTA_TR("Tray", "Stop");
// The notification's action with the same effect.
inline constexpr const auto& notificationStopAction = trayStopCaption;
// A fault of the sound, told once: the summary of its notification.
inline constexpr TrText soundProblemSummary = ORVANTA_TR("Tray", "Orvanta cannot play the sound");
// %1 the file, %2 what went wrong.
inline constexpr TrText soundFileUnreadable = ORVANTA_TR(
    "Tray", "The sound file \"%1\" cannot be read (%2). The built-in chime plays instead; choose "
            "another file on the Sound page of More Settings.");
inline constexpr TrText soundFileMissingReason = ORVANTA_TR("Tray", "it does not exist");
inline constexpr TrText soundFileNoAccessReason = ORVANTA_TR("Tray", "it is not readable");
inline constexpr TrText soundFileNotRegularReason = ORVANTA_TR("Tray", "it is not a regular file");
inline constexpr TrText soundFileUnplayable = ORVANTA_TR(
    "Tray",
    "The sound file \"%1\" cannot be played (%2). The built-in chime plays instead; choose a "
    "file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.");
inline constexpr TrText soundNoStartReason =
    ORVANTA_TR("Tray", "the player did not start in 5 seconds");
inline constexpr TrText soundSilentReason = ORVANTA_TR("Tray", "it gave no sound in 5 seconds");
inline constexpr TrText soundNoDevice = ORVANTA_TR(
    "Tray", "No audio output was found, so the prayer sound is not heard. Connect speakers or "
            "headphones, or start the sound server, then try Preview on the Sound page of More "
            "Settings. The notifications go on.");
// %1 what the back end reported.
inline constexpr TrText soundOutputError = ORVANTA_TR(
    "Tray",
    "The sound could not be played (%1). Check the computer's sound settings and try Preview "
    "on the Sound page of More Settings. The notifications go on.");
inline constexpr TrText soundDeviceOpenReason =
    ORVANTA_TR("Tray", "the audio device cannot be opened");
inline constexpr TrText soundOutputFailedReason = ORVANTA_TR("Tray", "the audio output failed");

// The "Sound" page of the More Settings window.
inline constexpr TrText soundPageCaption = ORVANTA_TR("Tray", "Sound");
inline constexpr TrText soundTrayOffNote = ORVANTA_TR(
    "Tray", "These settings act only while \"Show in Tray\" is ticked in the settings window.");
inline constexpr TrText soundOnCaption = ORVANTA_TR("Tray", "Play a sound at prayer times");
inline constexpr TrText soundPrayersCaption = ORVANTA_TR("Tray", "Sound at:");
inline constexpr TrText soundFajrFileCaption = ORVANTA_TR("Tray", "Fajr sound:");
inline constexpr TrText soundOtherFileCaption = ORVANTA_TR("Tray", "Other prayers:");
// Shown in a file box that holds no file.
inline constexpr TrText soundChimeCaption = ORVANTA_TR("Tray", "Built-in chime");
inline constexpr TrText soundChooseCaption = ORVANTA_TR("Tray", "Choose...");
inline constexpr TrText soundUseChimeCaption = ORVANTA_TR("Tray", "Use Chime");
inline constexpr TrText soundPreviewCaption = ORVANTA_TR("Tray", "Preview");
inline constexpr TrText soundChooseTitle = ORVANTA_TR("Tray", "Choose a Sound");
inline constexpr TrText soundFileFilter =
    ORVANTA_TR("Tray", "Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)");
inline constexpr TrText soundVolumeCaption = ORVANTA_TR("Tray", "Volume:");
inline constexpr TrText soundRemindCaption = ORVANTA_TR("Tray", "Remind minutes before (0 = off):");
inline constexpr TrText soundReminderToneCaption = ORVANTA_TR("Tray", "Short tone with reminders");
inline constexpr TrText soundSunriseCaption =
    ORVANTA_TR("Tray", "Remind minutes before sunrise (0 = off):");
inline constexpr TrText soundSuhurCaption =
    ORVANTA_TR("Tray", "In Ramadan, remind minutes before Suhur ends (0 = off):");
inline constexpr TrText soundIftarCaption =
    ORVANTA_TR("Tray", "In Ramadan, remind minutes before Iftar (0 = off):");
inline constexpr TrText soundJumuahCaption = ORVANTA_TR("Tray", "Call Friday's Dhuhr Jumu'ah");
// The preview's outcome: %1 the file (or the chime's caption).
inline constexpr TrText soundPreviewPlaying = ORVANTA_TR("Tray", "Playing %1");

// The "Today" window (todayCaption: its title, the menu's item).
// %1 the time left ("1:23", "0:04:35").
inline constexpr TrText todayCountdown = ORVANTA_TR("Tray", "in %1");
inline constexpr TrText todayOnTopCaption = ORVANTA_TR("Tray", "Stay on Top");
// What each line is, for assistive technology.
inline constexpr TrText todayPlaceRole = ORVANTA_TR("Tray", "Place");
inline constexpr TrText todayHijriRole = ORVANTA_TR("Tray", "Hijri date");
inline constexpr TrText todayNowRole = ORVANTA_TR("Tray", "Current prayer");
inline constexpr TrText todayNextRole = ORVANTA_TR("Tray", "Next prayer");
inline constexpr TrText todayCountdownRole = ORVANTA_TR("Tray", "Time left to the next prayer");
inline constexpr TrText todayRamadanRole = ORVANTA_TR("Tray", "Ramadan");
// A row as spoken: %1 the name, %2 the time.
inline constexpr TrText todayRow = ORVANTA_TR("Tray", "%1 %2");
inline constexpr TrText todayRowPassed = ORVANTA_TR("Tray", "%1 %2, passed");
inline constexpr TrText todayRowCurrent = ORVANTA_TR("Tray", "%1 %2, now");
// %1 the prayer, %2 its congregation's time.
inline constexpr TrText todayRowIqama = ORVANTA_TR("Tray", "%1 iqama %2");

} // namespace orvanta::ui_texts
