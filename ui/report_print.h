#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;

namespace orvanta {

// The index of a timetable's column header among the memo's lines: a tabbed
// line between two rules, followed by `rows` tabbed rows and a rule; -1 when
// there is none (or rows < 0, a day's report).
int findTimetableHeader(const QStringList& lines, int rows);

// The lines to print on each page, as indexes into the memo's lines. A page
// holds `capacity` units: a line takes one, the title (line 0) `titleUnits`.
// A timetable whose column header is line `timetableHeader` (the title, rule
// and method lines above it, a rule below it, then the rows) starts every
// later page with its title, rule, column header and rule again; any other
// text (timetableHeader < 0) runs on from page to page.
std::vector<std::vector<int>> paginate(int lineCount, int timetableHeader, int titleUnits,
                                       int capacity);

// The lines with each run of consecutive lines that hold tabs set as a table
// (the single-day report's "name\t: \ttime" rows), the rest as they are.
QStringList alignedRuns(const QStringList& lines);

// A timetable's column header and rows as a table: each column as wide as
// its widest cell, two spaces apart. The header's empty cells, there to line
// it up at the memo's tab stops, go; a row's empty cells (a time the day does
// not have) stay.
QStringList alignedTable(const QString& header, const QStringList& rows);

// The memo's lines as they are printed: the trailing empty lines gone, a
// timetable's header and rows aligned as one table, other runs of tabbed lines
// as tables of their own.
QStringList printedLines(const QStringList& memoLines, int timetableRows);

// Prints the memo's lines on the printer's pages: a monospaced font sized so
// that the widest line fits the page width (the title wraps), a timetable's
// header and rows aligned as one table and other runs of tabbed lines as
// tables of their own, the rules drawn as lines, right-to-left lines set from
// the right, each page numbered.
// `timetableRows` as for paginate. Returns the number of pages, or 0 when the
// printer would not start.
int printReport(QPrinter& printer, const QStringList& lines, int timetableRows);

}  // namespace orvanta
