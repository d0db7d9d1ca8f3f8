#pragma once

#include <QString>

// The printed month's own texts; its columns and title come from the report.
namespace orvanta::texts {

// The weekday's column after the date.
inline const QString weekdayColumn = QStringLiteral("Day");
// Under the table: how the marked rows are marked.
inline const QString monthLegend =
    QStringLiteral("Fridays are shaded and bold; a bar before the date marks a day of Ramadan.");
// The footer's end: %1 the date the page was made.
inline const QString monthMadeOn = QStringLiteral("Made by Orvanta on %1");
// The PDF's title in its document information: %1 the place, %2 the month.
inline const QString monthDocumentTitle = QStringLiteral("Prayer times, %1, %2");
inline const QString monthCreator = QStringLiteral("Orvanta");
// A PDF that cannot be written: %1 the file.
inline const QString monthPdfNotWritten = QStringLiteral("cannot write the PDF %1");

} // namespace orvanta::texts
