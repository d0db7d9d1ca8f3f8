#pragma once

#include <QString>
#include <QStringList>

#include "settings/texts.h"
#include "places/places_texts.h"

// Every caption, hint and fixed text of the four windows, shared by the code
// and its tests.
namespace orvanta::ui_texts {

// Main window.
inline const QString mainCaption = QStringLiteral("Prayer Times");
inline const QString versionPrefix = QStringLiteral(" - V");
inline const QString dateFormat = QStringLiteral("dd-MM-yyyy");
inline const QString dayCountCue = QStringLiteral("Calculate this many days");
inline const QString dayCountHint = QStringLiteral("Calculate this many days.");
inline const QString calcCaption = QStringLiteral("Calculate Prayer Times");
inline const QString calcHint =
    QStringLiteral("Calculate prayer times using given date and number of days.");
inline const QString settingsCaption = QStringLiteral("Settings");
inline const QString settingsHint = QStringLiteral("Show settings.");
inline const QString dateName = QStringLiteral("Date");
inline const QString reportName = QStringLiteral("Prayer times report");

// The memo's "Save As..." and "Print...".
inline const QString saveAsCaption = QStringLiteral("Save As...");
inline const QString printCaption = QStringLiteral("Print...");
inline const QString saveDialogCaption = QStringLiteral("Save Prayer Times");
inline const QString textFilesFilter = QStringLiteral("Text files (*.txt)");
inline const QString csvFilesFilter = QStringLiteral("CSV files, one row a day (*.csv)");
inline const QString defaultFileBase = QStringLiteral("prayer-times");
// %1 the file, %2 the reason the system gives.
inline const QString saveError = QStringLiteral("Could not save %1:\n%2");
inline const QString printDocumentName = QStringLiteral("Prayer times");
// %1 the printer or file, %2 the reason.
inline const QString printError = QStringLiteral("Could not print to %1:\n%2");
inline const QString printerNotReady = QStringLiteral("the printer did not accept the document");
// Page numbers in a printout: %1 this page, %2 the count.
inline const QString pageNumber = QStringLiteral("Page %1 of %2");

// Settings window.
inline const QString prayerSettingsCaption = QStringLiteral("Prayer Settings");
// The items and start values belong to the settings, which the command line
// shares.
inline const QStringList& calcMethodItems = texts::calcMethodItems;
inline constexpr int calcMethodDefault = texts::calcMethodStart;
inline const QStringList& asrJuristicItems = texts::asrJuristicItems;
inline const QStringList& highLatItems = texts::highLatItems;
inline const QString calcMethodHint = QStringLiteral("select prayer time calculation method");
inline const QString asrJuristicHint =
    QStringLiteral("select Juristic method for calculating Asr prayer time");
inline const QString highLatHint = QStringLiteral("select adjusting method for higher latitude");
// What a screen reader names the five combo boxes by.
inline const QString calcMethodName = QStringLiteral("Calculation method");
inline const QString asrJuristicName = QStringLiteral("Asr method");
inline const QString highLatName = QStringLiteral("High latitude method");
inline const QString countryName = QStringLiteral("Country");
inline const QString cityName = QStringLiteral("City");
inline const QString latitudeHint = QStringLiteral("Latitude");
inline const QString longitudeHint = QStringLiteral("Longitude");
inline const QString& latitudeDefault = texts::latitudeStart;
inline const QString& longitudeDefault = texts::longitudeStart;
inline const QString countryHint = QStringLiteral("Country");
inline const QString& countryDefault = texts::countryStart;
inline const QString cityHint = QStringLiteral("City");
inline const QString& cityDefault = texts::cityStart;
inline const QString detectCaption = QStringLiteral("Detect Location");
inline const QString detectHint =
    QStringLiteral("Detect location from IP, Requires internet connection.");
inline const QString loadCityCaption = QStringLiteral("Load Location");
inline const QString loadCityHint = QStringLiteral("Load coordinates of selected city");
inline const QString roundTzCaption = QStringLiteral("Round Time Zone");
inline const QString summerTimeCaption = QStringLiteral("Summer Time");
inline const QString summerTimeHint = QStringLiteral(
    "Take each date's clock offset, summer time included, from the place's time zone");
inline const QString zoneName = QStringLiteral("Time zone");
inline const QString zoneHint =
    QStringLiteral("The place's time zone (for example Europe/Oslo), used by Summer Time");
inline const QString rememberCaption = QStringLiteral("Remember Settings");
inline const QString rememberHint = QStringLiteral("Start with these settings next time");
inline const QString showInTrayCaption = QStringLiteral("Show in Tray");
inline const QString showInTrayHint =
    QStringLiteral("Keep Orvanta in the system tray and announce each prayer");
inline const QString moreSettingsCaption = QStringLiteral("More Settings...");
inline const QString moreSettingsHint =
    QStringLiteral("Adjustments of the times, the Hijri date and sounds");
inline const QString optionsCaption = QStringLiteral("More Settings");
inline const QString manCalcHint =
    QStringLiteral("Calculate Time Zone using manually entered Longitude.");
inline const QString manCalcName = QStringLiteral("Time zone from longitude");
inline const QString locationCardHint = QStringLiteral("Show location card");
inline const QString cityGridName = QStringLiteral("Places");
inline const QStringList cityGridHeaders{QStringLiteral("Code"), QStringLiteral("Country"),
                                         QStringLiteral("City"), QStringLiteral("Latitude"),
                                         QStringLiteral("Longitude")};

// City lookup and location detection in the settings window.
inline const QString noCountrySelected = QStringLiteral("No country selected!");
inline const QString& cityDbError = texts::cityDbError;
inline const QString dbLoginCaption = QStringLiteral("DB Login");
inline const QString dbLoginPrompt = QStringLiteral(
    "The city database world.db is neither in the working folder, nor beside the program, "
    "nor in its data folder. Choose the database file to use until the program ends.");
inline const QString dbLoginFileLabel = QStringLiteral("&Database file:");
inline const QString dbLoginFileName = QStringLiteral("Database file");
inline const QString detectingLabel =
    QStringLiteral("Asking the location service where this computer is...");
inline const QString detectingName = QStringLiteral("Location detection in progress");
inline const QString cancelCaption = QStringLiteral("Cancel");
inline const QString dbLoginBrowse = QStringLiteral("Browse...");
inline const QString dbLoginBrowseName = QStringLiteral("Browse for the database file");
inline const QString dbLoginBrowseCaption = QStringLiteral("Choose the city database");
inline const QString dbLoginFilter =
    QStringLiteral("SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)");
// The About box's one line for both sources of world.db: the places (CC BY)
// and the time zones (ODbL), whose licences ask for credit where the program
// shows their data. The full wording is in data/ATTRIBUTION.md.
inline const QString cityDataAttribution = QStringLiteral(
    "Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL");

// Location card.
inline const QString locationCardCaption = QStringLiteral("Location Card");
inline const QString isEuCaption = QStringLiteral("Is it in Europe?");
inline const QString countryFlagHint = QStringLiteral("Country Flag");

// About box.
inline const QString aboutCaption = QStringLiteral("About");
inline const QString productName = QStringLiteral("Orvanta");
inline const QString versionDesignText = QStringLiteral("Version");
inline const QString versionLabelPrefix = QStringLiteral(" V");
inline const QString copyright = QStringLiteral("Copyright (C) 2026 The Orvanta developers");
inline const QString comments = cityDataAttribution;
inline const QStringList disclaimer{
    QStringLiteral("This program is freeware."),
    QStringLiteral("You may use and share it freely"),
    QStringLiteral("for any non-commercial purpose."),
    QStringLiteral("All rights reserved."),
    QStringLiteral("----------------------------------------"),
    QStringLiteral("The authors accept no responsibility"),
    QStringLiteral("for any damage arising from its use"),
    QStringLiteral("and give no warranty of any kind,"),
    QStringLiteral("express or implied."),
    QStringLiteral("You use this program"),
    QStringLiteral("entirely at your own risk."),
};
inline const QString okCaption = QStringLiteral("OK");
inline const QString programIconName = QStringLiteral("Program icon");
inline const QString logoName = QStringLiteral("Orvanta logo");
inline const QString disclaimerName = QStringLiteral("Disclaimer");

// The tray icon's menu. A time item: %1 the name, %2 the time.
inline const QString trayTimeItem = QStringLiteral("%1 %2");
// In place of a time that does not exist that day.
inline const QString trayNoTime = QStringLiteral("--:--");
inline const QString trayShowCaption = QStringLiteral("Show Orvanta");
inline const QString traySettingsCaption = settingsCaption;
inline const QString trayNotificationsCaption = QStringLiteral("Notifications");
inline const QString trayQuitCaption = QStringLiteral("Quit");
inline const QString trayMenuName = QStringLiteral("Orvanta tray menu");
// The name the desktop's notification service shows for the program.
inline const QString notificationAppName = productName;
// The icon the notification service shows, by the name it is installed under.
inline const QString notificationIconName = QStringLiteral("orvanta");

// Start-up and end.
inline const QString unknownError = QStringLiteral("An unexpected error occurred.");
// "Remember Settings" could not write: %1 the settings file.
// The More Settings window's page of the Hijri date.
inline const QString hijriPageCaption = QStringLiteral("Hijri Date");
inline const QString showHijriCaption = QStringLiteral("Show Hijri Date");
inline const QString showHijriHint = QStringLiteral(
    "Name the Hijri date (Umm al-Qura) in the report's title, a timetable's Hijri column and "
    "the tray");
inline const QString hijriCorrectionCaption = QStringLiteral("Hijri Date Correction");
inline const QString hijriCorrectionHint = QStringLiteral(
    "Days added to the Umm al-Qura date, where the month begins by sighting the moon");
// Under the correction: %1 today's Hijri date with the correction.
inline const QString hijriToday = QStringLiteral("Today: %1");

inline const QString settingsNotSaved = QStringLiteral(
    "The settings could not be saved in %1.\nCheck that the file can be written and is not "
    "damaged; the next start uses the values it can read there.");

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
inline const QString soundFileUnplayable = QStringLiteral(
    "The sound file \"%1\" cannot be played (%2). The built-in chime plays instead; choose a "
    "file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.");
inline const QString soundNoStartReason = QStringLiteral("the player did not start in 5 seconds");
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
inline const QString soundJumuahCaption = QStringLiteral("Call Friday's Dhuhr Jumu'ah");
// The preview's outcome: %1 the file (or the chime's caption).
inline const QString soundPreviewPlaying = QStringLiteral("Playing %1");

}  // namespace orvanta::ui_texts
