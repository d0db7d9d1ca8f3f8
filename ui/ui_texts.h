#pragma once

#include "i18n/tr_text.h"
#include "places/places_texts.h"

#include <QString>
#include <QStringList>

// Every caption, hint and fixed text of the main window, the location card
// and the About box, shared by the code and its tests. The settings window's
// are in ui/settings/settings_window_texts.h, the tray's in ui/tray/tray_texts.h.
namespace orvanta::ui_texts {

// Main window.
inline constexpr TrText mainCaption = ORVANTA_TR("Windows", "Prayer Times");
inline const QString versionPrefix = QStringLiteral(" - V");
inline const QString dateFormat = QStringLiteral("dd-MM-yyyy");
inline constexpr TrText dayCountCue = ORVANTA_TR("Windows", "Calculate this many days");
inline constexpr TrText dayCountHint = ORVANTA_TR("Windows", "Calculate this many days.");
inline constexpr TrText calcCaption = ORVANTA_TR("Windows", "Calculate Prayer Times");
inline constexpr TrText calcHint =
    ORVANTA_TR("Windows", "Calculate prayer times using given date and number of days.");
inline constexpr TrText settingsCaption = ORVANTA_TR("Windows", "Settings");
inline constexpr TrText settingsHint = ORVANTA_TR("Windows", "Show settings.");
// The "Today" window's title, the button that shows it and the tray menu's item.
inline constexpr TrText todayCaption = ORVANTA_TR("Windows", "Today");
inline constexpr TrText todayHint =
    ORVANTA_TR("Windows", "Show the time left to the next prayer and today's times.");
inline constexpr TrText dateName = ORVANTA_TR("Windows", "Date");
inline constexpr TrText reportName = ORVANTA_TR("Windows", "Prayer times report");

// The memo's "Save As..." and "Print...".
inline constexpr TrText saveAsCaption = ORVANTA_TR("Windows", "Save As...");
inline constexpr TrText printCaption = ORVANTA_TR("Windows", "Print...");
inline constexpr TrText saveDialogCaption = ORVANTA_TR("Windows", "Save Prayer Times");
// The memo's text as it stands: one tab between columns, so a long Hijri
// month name moves a row's later cells in an editor with fixed tab stops.
inline constexpr TrText textFilesFilter =
    ORVANTA_TR("Windows", "Text as shown, tab-separated (*.txt)");
inline constexpr TrText csvFilesFilter = ORVANTA_TR("Windows", "CSV files, one row a day (*.csv)");
inline const QString defaultFileBase = QStringLiteral("prayer-times");
// %1 the file, %2 the reason the system gives.
inline constexpr TrText saveError = ORVANTA_TR("Windows", "Could not save %1:\n%2");
inline constexpr TrText printDocumentName = ORVANTA_TR("Windows", "Prayer times");
// %1 the printer or file, %2 the reason.
inline constexpr TrText printError = ORVANTA_TR("Windows", "Could not print to %1:\n%2");
inline constexpr TrText printerNotReady =
    ORVANTA_TR("Windows", "the printer did not accept the document");
// Page numbers in a printout: %1 this page, %2 the count.
inline constexpr TrText pageNumber = ORVANTA_TR("Windows", "Page %1 of %2");

// The About box's line for world.db's sources, as the printed month's footer
// has it.
inline constexpr const auto& cityDataAttribution = texts::cityDataAttribution;

// The month view, opened by the main window's "Month..." and the tray's.
inline constexpr TrText monthCaption = ORVANTA_TR("Windows", "Month...");
inline constexpr TrText monthHint =
    ORVANTA_TR("Windows", "Show the prayer times of a whole month.");
// The window's caption: %1 the month and the Hijri months it spans.
inline constexpr TrText monthWindowCaption = ORVANTA_TR("Windows", "Prayer Times: %1");
inline constexpr TrText monthPreviousCaption = ORVANTA_TR("Windows", "Previous");
inline constexpr TrText monthNextCaption = ORVANTA_TR("Windows", "Next");
inline constexpr TrText monthTodayCaption = ORVANTA_TR("Windows", "Today");
inline constexpr TrText monthPrintCaption = ORVANTA_TR("Windows", "Print...");
inline constexpr TrText monthSavePdfCaption = ORVANTA_TR("Windows", "Save as PDF...");
inline constexpr TrText monthTableName = ORVANTA_TR("Windows", "Prayer times of the month");
// The rows' marks, in the row's header beside the date: words, so that they
// read without colour and a screen reader says them.
inline constexpr TrText monthTodayMark = ORVANTA_TR("Windows", "Today");
inline constexpr TrText monthRamadanMark = ORVANTA_TR("Windows", "Ramadan");
inline constexpr TrText monthMarkSeparator = ORVANTA_TR("Windows", ", ");
// What a screen reader says of an empty cell.
inline constexpr TrText monthNoTime = ORVANTA_TR("Windows", "no time");
// A setting that cannot be read: %1 why.
inline constexpr TrText monthUnreadable =
    ORVANTA_TR("Windows", "The month cannot be computed with these settings:\n%1");
inline constexpr TrText monthPdfFilter = ORVANTA_TR("Windows", "PDF files (*.pdf)");
inline constexpr TrText monthPdfDialogCaption = ORVANTA_TR("Windows", "Save the Month as PDF");
// The file name offered: %1 the month, "2027-02".
inline const QString monthPdfFileName = QStringLiteral("prayer-times-%1.pdf");

// Location card.
inline constexpr TrText locationCardCaption = ORVANTA_TR("Windows", "Location Card");
inline constexpr TrText isEuCaption = ORVANTA_TR("Windows", "Is it in Europe?");
inline constexpr TrText countryFlagHint = ORVANTA_TR("Windows", "Country Flag");

// About box.
inline constexpr TrText aboutCaption = ORVANTA_TR("Windows", "About");
inline const QString productName = QStringLiteral("Orvanta");
inline constexpr TrText versionDesignText = ORVANTA_TR("Windows", "Version");
inline const QString versionLabelPrefix = QStringLiteral(" V");
inline constexpr TrText copyright =
    ORVANTA_TR("Windows", "Copyright (C) 2026 The Orvanta developers");
inline constexpr const auto& comments = cityDataAttribution;
inline constexpr std::array<TrText, 11> disclaimer{
    ORVANTA_TR("Windows", "This program is freeware."),
    ORVANTA_TR("Windows", "You may use and share it freely"),
    ORVANTA_TR("Windows", "for any non-commercial purpose."),
    ORVANTA_TR("Windows", "All rights reserved."),
    ORVANTA_TR("Windows", "----------------------------------------"),
    ORVANTA_TR("Windows", "The authors accept no responsibility"),
    ORVANTA_TR("Windows", "for any damage arising from its use"),
    ORVANTA_TR("Windows", "and give no warranty of any kind,"),
    ORVANTA_TR("Windows", "express or implied."),
    ORVANTA_TR("Windows", "You use this program"),
    ORVANTA_TR("Windows", "entirely at your own risk."),
};
inline constexpr TrText okCaption = ORVANTA_TR("Windows", "OK");
inline constexpr TrText programIconName = ORVANTA_TR("Windows", "Program icon");
inline constexpr TrText logoName = ORVANTA_TR("Windows", "Orvanta logo");
inline constexpr TrText disclaimerName = ORVANTA_TR("Windows", "Disclaimer");

// Start-up and end.
inline constexpr TrText unknownError = ORVANTA_TR("Windows", "An unexpected error occurred.");
// "Remember Settings" could not write: %1 the settings file.
inline constexpr TrText settingsNotSaved = ORVANTA_TR(
    "Windows",
    "The settings could not be saved in %1.\nCheck that the file can be written and is not "
    "damaged; the next start uses the values it can read there.");

// More Settings' page "Start": start at login, in the tray.
inline constexpr TrText startPageCaption = ORVANTA_TR("Windows", "Start");
inline constexpr TrText startAtLoginCaption =
    ORVANTA_TR("Windows", "Start Orvanta at login, in the tray");
inline constexpr TrText startAtLoginHint = ORVANTA_TR(
    "Windows",
    "Writes an entry in your autostart folder that starts Orvanta in the tray, without the About "
    "box or the main window; unticked, the entry is removed.");
// %1 the entry's path, %2 the reason.
inline constexpr TrText autostartNotWritten =
    ORVANTA_TR("Windows", "The login entry %1 could not be written: %2");
inline constexpr TrText autostartNotRemoved =
    ORVANTA_TR("Windows", "The login entry %1 could not be removed.");
inline constexpr TrText folderNotMade = ORVANTA_TR("Windows", "its folder could not be made");

// More Settings' page "Language": the language of every window, report and
// message.
inline constexpr TrText languagePageCaption = ORVANTA_TR("Windows", "Language");
inline constexpr TrText languageCaption = ORVANTA_TR("Windows", "Language:");
// The first item: the language the environment asks for.
inline constexpr TrText languageSystem = ORVANTA_TR("Windows", "System");
// How the digits and the times of day are shown; the items are kept by
// their place in the list.
inline constexpr TrText digitsName = ORVANTA_TR("Windows", "Digits");
inline constexpr TrText digitsCaption = ORVANTA_TR("Windows", "Digits:");
inline constexpr TrText digitsOwn = ORVANTA_TR("Windows", "The language's own");
inline constexpr TrText digitsLatin = ORVANTA_TR("Windows", "Latin (0-9)");
inline constexpr TrText clockName = ORVANTA_TR("Windows", "Clock");
inline constexpr TrText clockCaption = ORVANTA_TR("Windows", "Clock:");
inline constexpr TrText clock24 = ORVANTA_TR("Windows", "24-hour");
inline constexpr TrText clock12 = ORVANTA_TR("Windows", "12-hour");
inline constexpr TrText languageHint =
    ORVANTA_TR("Windows", "Applies at once to every window, the report, the tray and printed "
                          "pages. Saved CSV and JSON files keep English names.");

}  // namespace orvanta::ui_texts
