#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTextStream>

namespace orvanta {

class CommandLineSettings;
class StreamMessages;

enum class OutputForm { Text, Csv, Json };

// "orvanta report" and "orvanta timetable N", once the options are in: on
// `out` what the main window's memo would show for the same settings (or the
// days as CSV or JSON), on standard error what the windows would show in a
// message box. `dayCount` is the day count edit's text ("" for the report).
// Returns the exit status.
int runReportCommand(const CommandLineSettings& settings, StreamMessages& messages,
                     QTextStream& out, const QLocale& locale, QDate date, const QString& dayCount,
                     OutputForm form);

} // namespace orvanta
