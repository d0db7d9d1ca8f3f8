#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;

namespace orvanta {

// The lines to print on each page, as indexes into the memo's lines. A page
// holds `capacity` units: a line takes one, the title (line 0) `titleUnits`.
// A timetable of `timetableRows` rows (its lines: title, rule, three method
// lines, rule, column header, rule, the rows, then the rule and legend)
// starts every later page with its title, rule, column header and rule again;
// any other text (timetableRows < 0) runs on from page to page.
std::vector<std::vector<int>> paginate(int lineCount, int timetableRows, int titleUnits,
                                       int capacity);

// A memo line with its tabs turned into spaces up to the next stop, as the
// memo aligns them, so that a monospaced font keeps the columns.
QString expandTabs(const QString& line, int tabStop = 8);

// Prints the memo's lines on the printer's pages: a monospaced font sized so
// that the widest line fits the page width (the title wraps), the rules drawn
// as lines, right-to-left lines set from the right, each page numbered.
// `timetableRows` as for paginate. Returns the number of pages, or 0 when the
// printer would not start.
int printReport(QPrinter& printer, const QStringList& lines, int timetableRows);

}  // namespace orvanta
