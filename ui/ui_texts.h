#pragma once

#include "places/places_texts.h"

#include <QString>
#include <QStringList>

// Every caption, hint and fixed text of the main window, the location card
// and the About box, shared by the code and its tests. The settings window's
// are in ui/settings/settings_window_texts.h, the tray's in ui/tray/tray_texts.h.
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
// The "Today" window's title, the button that shows it and the tray menu's item.
inline const QString todayCaption = QStringLiteral("Today");
inline const QString todayHint =
    QStringLiteral("Show the time left to the next prayer and today's times.");
inline const QString dateName = QStringLiteral("Date");
inline const QString reportName = QStringLiteral("Prayer times report");

// The memo's "Save As..." and "Print...".
inline const QString saveAsCaption = QStringLiteral("Save As...");
inline const QString printCaption = QStringLiteral("Print...");
inline const QString saveDialogCaption = QStringLiteral("Save Prayer Times");
// The memo's text as it stands: one tab between columns, so a long Hijri
// month name moves a row's later cells in an editor with fixed tab stops.
inline const QString textFilesFilter = QStringLiteral("Text as shown, tab-separated (*.txt)");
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

// The About box's line for world.db's sources, as the printed month's footer
// has it.
inline const QString& cityDataAttribution = texts::cityDataAttribution;

// The month view, opened by the main window's "Month..." and the tray's.
inline const QString monthCaption = QStringLiteral("Month...");
inline const QString monthHint = QStringLiteral("Show the prayer times of a whole month.");
// The window's caption: %1 the month and the Hijri months it spans.
inline const QString monthWindowCaption = QStringLiteral("Prayer Times: %1");
inline const QString monthPreviousCaption = QStringLiteral("Previous");
inline const QString monthNextCaption = QStringLiteral("Next");
inline const QString monthTodayCaption = QStringLiteral("Today");
inline const QString monthPrintCaption = QStringLiteral("Print...");
inline const QString monthSavePdfCaption = QStringLiteral("Save as PDF...");
inline const QString monthTableName = QStringLiteral("Prayer times of the month");
// The rows' marks, in the row's header beside the date: words, so that they
// read without colour and a screen reader says them.
inline const QString monthTodayMark = QStringLiteral("Today");
inline const QString monthRamadanMark = QStringLiteral("Ramadan");
inline const QString monthMarkSeparator = QStringLiteral(", ");
// What a screen reader says of an empty cell.
inline const QString monthNoTime = QStringLiteral("no time");
// A setting that cannot be read: %1 why.
inline const QString monthUnreadable =
    QStringLiteral("The month cannot be computed with these settings:\n%1");
inline const QString monthPdfFilter = QStringLiteral("PDF files (*.pdf)");
inline const QString monthPdfDialogCaption = QStringLiteral("Save the Month as PDF");
// The file name offered: %1 the month, "2027-02".
inline const QString monthPdfFileName = QStringLiteral("prayer-times-%1.pdf");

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

// Start-up and end.
inline const QString unknownError = QStringLiteral("An unexpected error occurred.");
// "Remember Settings" could not write: %1 the settings file.
inline const QString settingsNotSaved = QStringLiteral(
    "The settings could not be saved in %1.\nCheck that the file can be written and is not "
    "damaged; the next start uses the values it can read there.");

// More Settings' page "Start": start at login, in the tray.
inline const QString startPageCaption = QStringLiteral("Start");
inline const QString startAtLoginCaption = QStringLiteral("Start Orvanta at login, in the tray");
inline const QString startAtLoginHint = QStringLiteral(
    "Writes an entry in your autostart folder that starts Orvanta in the tray, without the About "
    "box or the main window; unticked, the entry is removed.");
// %1 the entry's path, %2 the reason.
inline const QString autostartNotWritten =
    QStringLiteral("The login entry %1 could not be written: %2");
inline const QString autostartNotRemoved =
    QStringLiteral("The login entry %1 could not be removed.");
inline const QString folderNotMade = QStringLiteral("its folder could not be made");

}  // namespace orvanta::ui_texts
