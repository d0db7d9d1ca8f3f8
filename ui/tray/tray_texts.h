#pragma once

#include "alerts/alert_texts.h"
#include "ui/ui_texts.h"

#include <QString>

// Every text of the tray: its menu, its notifications and the sound with its
// page in More Settings, shared by the code and its tests.
namespace orvanta::ui_texts {

// The tray icon's menu. A time item: %1 the name, %2 the time.
inline const QString trayTimeItem = QStringLiteral("%1 %2");
// In place of a time that does not exist that day.
inline const QString& trayNoTime = texts::noTime;
inline const QString trayShowCaption = QStringLiteral("Show Orvanta");
inline const QString traySettingsCaption = QStringLiteral("Settings");
inline const QString trayMonthCaption = QStringLiteral("Month...");
inline const QString trayNotificationsCaption = QStringLiteral("Notifications");
inline const QString trayQuitCaption = QStringLiteral("Quit");
inline const QString trayMenuName = QStringLiteral("Orvanta tray menu");
// The name the desktop's notification service shows for the program.
inline const QString notificationAppName = QStringLiteral("Orvanta");
// The icon the notification service shows, by the name it is installed under.
inline const QString notificationIconName = QStringLiteral("orvanta");

// The sound at prayer times. The tray menu's item that ends it.
inline const QString trayStopCaption = QStringLiteral("Stop");
// The notification's action with the same effect.
inline const QString notificationStopAction = trayStopCaption;
// A fault of the sound, told once: the summary of its notification.
inline const QString soundProblemSummary = QStringLiteral("Orvanta cannot play the sound");
// %1 the file, %2 what went wrong.
inline const QString soundFileUnreadable = QStringLiteral(
    "The sound file \"%1\" cannot be read (%2). The built-in chime plays instead; choose "
    "another file on the Sound page of More Settings.");
inline const QString soundFileMissingReason = QStringLiteral("it does not exist");
inline const QString soundFileNoAccessReason = QStringLiteral("it is not readable");
inline const QString soundFileNotRegularReason = QStringLiteral("it is not a regular file");
inline const QString soundFileUnplayable = QStringLiteral(
    "The sound file \"%1\" cannot be played (%2). The built-in chime plays instead; choose a "
    "file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.");
inline const QString soundNoStartReason = QStringLiteral("the player did not start in 5 seconds");
inline const QString soundSilentReason = QStringLiteral("it gave no sound in 5 seconds");
inline const QString soundNoDevice = QStringLiteral(
    "No audio output was found, so the prayer sound is not heard. Connect speakers or "
    "headphones, or start the sound server, then try Preview on the Sound page of More "
    "Settings. The notifications go on.");
// %1 what the back end reported.
inline const QString soundOutputError = QStringLiteral(
    "The sound could not be played (%1). Check the computer's sound settings and try Preview "
    "on the Sound page of More Settings. The notifications go on.");
inline const QString soundDeviceOpenReason = QStringLiteral("the audio device cannot be opened");
inline const QString soundOutputFailedReason = QStringLiteral("the audio output failed");

// The "Sound" page of the More Settings window.
inline const QString soundPageCaption = QStringLiteral("Sound");
inline const QString soundTrayOffNote = QStringLiteral(
    "These settings act only while \"Show in Tray\" is ticked in the settings window.");
inline const QString soundOnCaption = QStringLiteral("Play a sound at prayer times");
inline const QString soundPrayersCaption = QStringLiteral("Sound at:");
inline const QString soundFajrFileCaption = QStringLiteral("Fajr sound:");
inline const QString soundOtherFileCaption = QStringLiteral("Other prayers:");
// Shown in a file box that holds no file.
inline const QString soundChimeCaption = QStringLiteral("Built-in chime");
inline const QString soundChooseCaption = QStringLiteral("Choose...");
inline const QString soundUseChimeCaption = QStringLiteral("Use Chime");
inline const QString soundPreviewCaption = QStringLiteral("Preview");
inline const QString soundChooseTitle = QStringLiteral("Choose a Sound");
inline const QString soundFileFilter =
    QStringLiteral("Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)");
inline const QString soundVolumeCaption = QStringLiteral("Volume:");
inline const QString soundRemindCaption = QStringLiteral("Remind minutes before (0 = off):");
inline const QString soundReminderToneCaption = QStringLiteral("Short tone with reminders");
inline const QString soundSunriseCaption =
    QStringLiteral("Remind minutes before sunrise (0 = off):");
inline const QString soundSuhurCaption =
    QStringLiteral("In Ramadan, remind minutes before Suhur ends (0 = off):");
inline const QString soundIftarCaption =
    QStringLiteral("In Ramadan, remind minutes before Iftar (0 = off):");
inline const QString soundJumuahCaption = QStringLiteral("Call Friday's Dhuhr Jumu'ah");
// The preview's outcome: %1 the file (or the chime's caption).
inline const QString soundPreviewPlaying = QStringLiteral("Playing %1");

// The "Today" window (todayCaption: its title, the menu's item).
// %1 the time left ("1:23", "0:04:35").
inline const QString todayCountdown = QStringLiteral("in %1");
inline const QString todayOnTopCaption = QStringLiteral("Stay on Top");
// What each line is, for assistive technology.
inline const QString todayPlaceRole = QStringLiteral("Place");
inline const QString todayHijriRole = QStringLiteral("Hijri date");
inline const QString todayNowRole = QStringLiteral("Current prayer");
inline const QString todayNextRole = QStringLiteral("Next prayer");
inline const QString todayCountdownRole = QStringLiteral("Time left to the next prayer");
inline const QString todayRamadanRole = QStringLiteral("Ramadan");
// A row as spoken: %1 the name, %2 the time.
inline const QString todayRow = QStringLiteral("%1 %2");
inline const QString todayRowPassed = QStringLiteral("%1 %2, passed");
inline const QString todayRowCurrent = QStringLiteral("%1 %2, now");
// %1 the prayer, %2 its congregation's time.
inline const QString todayRowIqama = QStringLiteral("%1 iqama %2");

} // namespace orvanta::ui_texts
