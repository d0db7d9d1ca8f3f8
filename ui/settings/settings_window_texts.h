/*
 * Declares the texts that the settings window, its More Settings pages and its database dialog
 * display or hand to screen readers. Sentences written here are TrText constants marked with
 * ORVANTA_TR under one context, SettingsWindow; the choice lists and start values are bound to
 * constants in texts instead, so that the window and the settings cannot drift apart. Everything
 * is inline, which lets many source files include the header without defining a name twice. A text
 * with %1 is a pattern that the showing code must fill in.
 */
#pragma once

#include "i18n/tr_text.h"
#include "places/places_texts.h"
#include "settings/texts.h"

#include <QString>
#include <QStringList>

// Every caption, hint and fixed text of the settings window and its More
// Settings pages, shared by the code and its tests.
namespace orvanta::ui_texts {

// Settings window.
inline constexpr TrText prayerSettingsCaption = ORVANTA_TR("SettingsWindow", "Prayer Settings");
// The items and start values belong to the settings, which the command line
// shares.
inline const QStringList& calcMethodItems = texts::calcMethodItems;
// A zero-based position in calcMethodItems, not a method's name: the window fills the box and then
// selects this index, so reordering the list moves the start value unless calcMethodStart moves
// with it.
inline constexpr int calcMethodDefault = texts::calcMethodStart;
inline const QStringList& asrJuristicItems = texts::asrJuristicItems;
// No start index stands beside this list or the Asr one: the window selects index 0 after filling
// each box, so the first item is the start value.
inline const QStringList& highLatItems = texts::highLatItems;
inline constexpr TrText calcMethodHint =
    ORVANTA_TR("SettingsWindow", "select prayer time calculation method");
inline constexpr TrText asrJuristicHint =
    ORVANTA_TR("SettingsWindow", "select Juristic method for calculating Asr prayer time");
inline constexpr TrText highLatHint =
    ORVANTA_TR("SettingsWindow", "select adjusting method for higher latitude");
// What a screen reader names the five combo boxes by.
inline constexpr TrText calcMethodName = ORVANTA_TR("SettingsWindow", "Calculation method");
inline constexpr TrText asrJuristicName = ORVANTA_TR("SettingsWindow", "Asr method");
inline constexpr TrText highLatName = ORVANTA_TR("SettingsWindow", "High latitude method");
inline constexpr TrText countryName = ORVANTA_TR("SettingsWindow", "Country");
inline constexpr TrText cityName = ORVANTA_TR("SettingsWindow", "City");
// Placeholder, tool tip and accessible name of the edit in one, so it has to stay short enough to
// fit the empty field.
inline constexpr TrText latitudeHint = ORVANTA_TR("SettingsWindow", "Latitude");
inline constexpr TrText longitudeHint = ORVANTA_TR("SettingsWindow", "Longitude");
inline constexpr TrText elevationHint = ORVANTA_TR(
    "SettingsWindow",
    "Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and "
    "Maghrib at the horizon seen from there, other methods when More Settings asks them to");
// The auto reference takes on whatever type the start value has and makes no copy; being
// constexpr, it can bind only to an object with static storage.
inline constexpr const auto& latitudeDefault = texts::latitudeStart;
inline constexpr const auto& longitudeDefault = texts::longitudeStart;
inline constexpr TrText countryHint = ORVANTA_TR("SettingsWindow", "Country");
// Looked up among the country items as well as written into the edit. If the spelling matches no
// item, the text still shows but no item is selected.
inline constexpr const auto& countryDefault = texts::countryStart;
inline constexpr TrText cityHint = ORVANTA_TR("SettingsWindow", "City");
inline constexpr const auto& cityDefault = texts::cityStart;
// Also the title of the progress window while a detection runs.
inline constexpr TrText detectCaption = ORVANTA_TR("SettingsWindow", "Detect Location");
inline constexpr TrText detectHint =
    ORVANTA_TR("SettingsWindow", "Detect location from IP, Requires internet connection.");
inline constexpr TrText loadCityCaption = ORVANTA_TR("SettingsWindow", "Load Location");
inline constexpr TrText loadCityHint =
    ORVANTA_TR("SettingsWindow", "Load coordinates of selected city");
inline constexpr TrText roundTzCaption = ORVANTA_TR("SettingsWindow", "Round Time Zone");
inline constexpr TrText summerTimeCaption = ORVANTA_TR("SettingsWindow", "Summer Time");
inline constexpr TrText summerTimeHint =
    ORVANTA_TR("SettingsWindow",
               "Take each date's clock offset, summer time included, from the place's time zone");
inline constexpr TrText zoneName = ORVANTA_TR("SettingsWindow", "Time zone");
// Europe/Oslo is a zone identifier as the box lists them, so a translation has to leave it
// unchanged.
inline constexpr TrText zoneHint = ORVANTA_TR(
    "SettingsWindow", "The place's time zone (for example Europe/Oslo), used by Summer Time");
inline constexpr TrText rememberCaption = ORVANTA_TR("SettingsWindow", "Remember Settings");
inline constexpr TrText rememberHint =
    ORVANTA_TR("SettingsWindow", "Start with these settings next time");
inline constexpr TrText showInTrayCaption = ORVANTA_TR("SettingsWindow", "Show in Tray");
inline constexpr TrText showInTrayHint =
    ORVANTA_TR("SettingsWindow", "Keep Orvanta in the system tray and announce each prayer");
inline constexpr TrText moreSettingsCaption = ORVANTA_TR("SettingsWindow", "More Settings...");
inline constexpr TrText moreSettingsHint =
    ORVANTA_TR("SettingsWindow", "Adjustments of the times, the Hijri date and sounds");
inline constexpr TrText optionsCaption = ORVANTA_TR("SettingsWindow", "More Settings");
inline constexpr TrText manCalcHint =
    ORVANTA_TR("SettingsWindow", "Calculate Time Zone using manually entered Longitude.");
// The control is a painted shape with no caption, so a screen reader depends on this name.
inline constexpr TrText manCalcName = ORVANTA_TR("SettingsWindow", "Time zone from longitude");
inline constexpr TrText locationCardHint = ORVANTA_TR("SettingsWindow", "Show location card");
inline constexpr TrText cityGridName = ORVANTA_TR("SettingsWindow", "Places");
// The order is the grid's column order, 0 to 4, and the window relies on it: a double click takes
// the city from column 2 and the coordinates from columns 3 and 4. The headers are written into
// row 0 as ordinary cells, because the grid's own header is hidden; places begin at row 1.
inline constexpr std::array<TrText, 5> cityGridHeaders{
    ORVANTA_TR("SettingsWindow", "Code"), ORVANTA_TR("SettingsWindow", "Country"),
    ORVANTA_TR("SettingsWindow", "City"), ORVANTA_TR("SettingsWindow", "Latitude"),
    ORVANTA_TR("SettingsWindow", "Longitude")};

// City lookup and location detection in the settings window.
inline constexpr TrText noCountrySelected = ORVANTA_TR("SettingsWindow", "No country selected!");
// Shown both when a query throws DbError and when the user leaves the file dialog without giving a
// file.
inline constexpr const auto& cityDbError = texts::cityDbError;
inline constexpr TrText dbLoginCaption = ORVANTA_TR("SettingsWindow", "DB Login");
inline constexpr TrText dbLoginPrompt = ORVANTA_TR(
    "SettingsWindow",
    "The city database world.db is neither in the working folder, nor beside the program, "
    "nor in its data folder. Choose the database file to use until the program ends.");
// The ampersand makes D the label's shortcut key; dbLoginFileName repeats the words without it and
// the colon for use as a plain name.
inline constexpr TrText dbLoginFileLabel = ORVANTA_TR("SettingsWindow", "&Database file:");
inline constexpr TrText dbLoginFileName = ORVANTA_TR("SettingsWindow", "Database file");
inline constexpr TrText detectingLabel =
    ORVANTA_TR("SettingsWindow", "Asking the location service where this computer is...");
inline constexpr TrText detectingName =
    ORVANTA_TR("SettingsWindow", "Location detection in progress");
inline constexpr TrText cancelCaption = ORVANTA_TR("SettingsWindow", "Cancel");
inline constexpr TrText dbLoginBrowse = ORVANTA_TR("SettingsWindow", "Browse...");
inline constexpr TrText dbLoginBrowseName =
    ORVANTA_TR("SettingsWindow", "Browse for the database file");
inline constexpr TrText dbLoginBrowseCaption =
    ORVANTA_TR("SettingsWindow", "Choose the city database");
// Qt splits this at the double semicolon into two filters and reads the patterns in parentheses,
// separated by spaces. A translation may change the words but has to keep these marks and
// patterns.
inline constexpr TrText dbLoginFilter =
    ORVANTA_TR("SettingsWindow", "SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)");
// The More Settings window's page of the Hijri date.
inline constexpr TrText hijriPageCaption = ORVANTA_TR("SettingsWindow", "Hijri Date");
inline constexpr TrText showHijriCaption = ORVANTA_TR("SettingsWindow", "Show Hijri Date");
inline constexpr TrText showHijriHint = ORVANTA_TR(
    "SettingsWindow",
    "Name the Hijri date (Umm al-Qura) in the report's title, a timetable's Hijri column and "
    "the tray");
inline constexpr TrText hijriCorrectionCaption =
    ORVANTA_TR("SettingsWindow", "Hijri Date Correction");
inline constexpr TrText hijriCorrectionHint =
    ORVANTA_TR("SettingsWindow",
               "Days added to the Umm al-Qura date, where the month begins by sighting the moon");
// Under the correction: %1 today's Hijri date with the correction.
inline constexpr TrText hijriToday = ORVANTA_TR("SettingsWindow", "Today: %1");

// More Settings' page "Congregation".
inline constexpr TrText congregationPageCaption = ORVANTA_TR("SettingsWindow", "Congregation");
inline constexpr TrText showCongregationCaption =
    ORVANTA_TR("SettingsWindow", "Show Congregation Times");
inline constexpr TrText showCongregationHint =
    ORVANTA_TR("SettingsWindow",
               "A timetable, its saved and printed forms and the data files show each prayer's "
               "congregation (iqama) after its time");
// The rows, in CongregationPrayer order.
inline constexpr std::array<TrText, 6> congregationRowNames{
    ORVANTA_TR("SettingsWindow", "Fajr"), ORVANTA_TR("SettingsWindow", "Dhuhr"),
    ORVANTA_TR("SettingsWindow", "Asr"),  ORVANTA_TR("SettingsWindow", "Maghrib"),
    ORVANTA_TR("SettingsWindow", "Isha"), ORVANTA_TR("SettingsWindow", "Jumu'ah")};
inline constexpr TrText congregationAfterCaption =
    ORVANTA_TR("SettingsWindow", "minutes after the call");
inline constexpr TrText congregationAtCaption = ORVANTA_TR("SettingsWindow", "at");
// The accessible names of a row's controls: %1 the row's prayer.
inline constexpr TrText congregationMinutesName = ORVANTA_TR("SettingsWindow", "%1: minutes");
// With the row name Asr filled in, this reads "Asr: minutes after the call"; without the prayer
// all six rows would sound alike.
inline constexpr TrText congregationAfterName =
    ORVANTA_TR("SettingsWindow", "%1: minutes after the call");
inline constexpr TrText congregationAtName = ORVANTA_TR("SettingsWindow", "%1: at a fixed time");
inline constexpr TrText congregationClockName = ORVANTA_TR("SettingsWindow", "%1: fixed time");
// For example, with a call at 13:12 a fixed time of 13:00 is shown as 13:12, while 13:30 stays
// 13:30.
inline constexpr TrText congregationHint = ORVANTA_TR(
    "SettingsWindow",
    "A fixed time earlier than the call is shown as the call's own time: no congregation starts "
    "before its prayer's time. Jumu'ah is Friday's Dhuhr.");
inline constexpr TrText congregationRemindCaption =
    ORVANTA_TR("SettingsWindow", "Remind minutes before the congregation (0 = off):");
// With 10 minutes set, a congregation at 13:30 is announced at 13:20.
inline constexpr TrText congregationRemindHint = ORVANTA_TR(
    "SettingsWindow",
    "A notification from the tray this many minutes before each congregation, while Show "
    "Congregation Times is ticked");

// After a spin box's number of minutes: "+2 min".
inline constexpr TrText minutesSuffix = ORVANTA_TR("SettingsWindow", " min");
// The elevation's label, as the field's name with the colon of the labels.
inline constexpr TrText elevationLabel = ORVANTA_TR("SettingsWindow", "Elevation (m):");

} // namespace orvanta::ui_texts
