#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace orvanta {

class CommandLineSettings;
class StreamMessages;

// The most months one "orvanta month" covers.
inline constexpr int maxMonths = 1200;

// "orvanta month YYYY-MM --format pdf --output FILE": a page a month from
// `first`, as the month view prints them. Needs a QGuiApplication (fonts);
// commandLineMain makes one on the offscreen platform for this command.
// Returns the exit status: a PDF with empty cells is written and said, as a
// timetable's days without a time are.
int runMonthPdf(const CommandLineSettings& settings, StreamMessages& messages,
                const QLocale& locale, QDate first, int months, const QString& output, QDate today);

// Whether the arguments ask for the month's PDF, the one command that draws.
bool wantsMonthPdf(const QStringList& arguments);

} // namespace orvanta
