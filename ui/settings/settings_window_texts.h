#pragma once

#include "places/places_texts.h"
#include "settings/texts.h"

#include <QString>
#include <QStringList>

// Every caption, hint and fixed text of the settings window and its More
// Settings pages, shared by the code and its tests.
namespace orvanta::ui_texts {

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
inline const QString elevationHint = QStringLiteral(
    "Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and "
    "Maghrib at the horizon seen from there, other methods when More Settings asks them to");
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

// More Settings' page "Congregation".
inline const QString congregationPageCaption = QStringLiteral("Congregation");
inline const QString showCongregationCaption = QStringLiteral("Show Congregation Times");
inline const QString showCongregationHint =
    QStringLiteral("A timetable, its saved and printed forms and the data files show each prayer's "
                   "congregation (iqama) after its time");
// The rows, in CongregationPrayer order.
inline const QStringList congregationRowNames{QStringLiteral("Fajr"), QStringLiteral("Dhuhr"),
                                              QStringLiteral("Asr"),  QStringLiteral("Maghrib"),
                                              QStringLiteral("Isha"), QStringLiteral("Jumu'ah")};
inline const QString congregationAfterCaption = QStringLiteral("minutes after the call");
inline const QString congregationAtCaption = QStringLiteral("at");
// The accessible names of a row's controls: %1 the row's prayer.
inline const QString congregationMinutesName = QStringLiteral("%1: minutes");
inline const QString congregationAfterName = QStringLiteral("%1: minutes after the call");
inline const QString congregationAtName = QStringLiteral("%1: at a fixed time");
inline const QString congregationClockName = QStringLiteral("%1: fixed time");
inline const QString congregationHint = QStringLiteral(
    "A fixed time earlier than the call is shown as the call's own time: no congregation starts "
    "before its prayer's time. Jumu'ah is Friday's Dhuhr.");
inline const QString congregationRemindCaption =
    QStringLiteral("Remind minutes before the congregation (0 = off):");
inline const QString congregationRemindHint = QStringLiteral(
    "A notification from the tray this many minutes before each congregation, while Show "
    "Congregation Times is ticked");

} // namespace orvanta::ui_texts
