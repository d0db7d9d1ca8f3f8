#pragma once

#include "i18n/tr_text.h"

#include <QString>

// The printed month's own texts; its columns and title come from the report.
namespace orvanta::texts {

// The weekday's column after the date.
inline constexpr TrText weekdayColumn = ORVANTA_TR("Print", "Day");
// Under the table: how the marked rows are marked.
inline constexpr TrText monthLegend = ORVANTA_TR(
    "Print", "Fridays are shaded and bold; a bar before the date marks a day of Ramadan.");
// The footer's end: %1 the date the page was made.
inline constexpr TrText monthMadeOn = ORVANTA_TR("Print", "Made by Orvanta on %1");
// The PDF's title in its document information: %1 the place, %2 the month.
inline constexpr TrText monthDocumentTitle = ORVANTA_TR("Print", "Prayer times, %1, %2");
inline constexpr TrText monthCreator = ORVANTA_TR("Print", "Orvanta");
// A PDF that cannot be written: %1 the file.
inline constexpr TrText monthPdfNotWritten = ORVANTA_TR("Print", "cannot write the PDF %1");

} // namespace orvanta::texts
