/*
 * Works out a table for each month asked for and writes them all into one PDF. Failures and days
 * with an empty time go through the same StreamMessages, whose count decides the exit status at
 * the end. A separate test on the raw arguments tells beforehand whether such a PDF is wanted, as
 * drawing needs a GUI application.
 */
#include "cli/month_command.h"

#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/stream_views.h"
#include "i18n/language.h"
#include "print/month_sheet.h"
#include "report/month_table.h"
#include "report/report_texts.h"
#include "settings/calc_settings.h"
#include "settings/locale_text.h"

#include <QGuiApplication>
#include <exception>
#include <vector>

namespace orvanta {

int runMonthPdf(const CommandLineSettings& settings, StreamMessages& messages,
                const QLocale& locale, QDate first, int months, const QString& output,
                QDate today) {
    // The cast gives null for a plain QCoreApplication as well as for none. It comes first, so
    // that no table is worked out and no file touched.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        messages.showFailure(cli_texts::pdfNeedsGui, cli_texts::pdfNeedsGui);
        return exitMessage;
    }
    std::vector<MonthTable> tables;
    int daysWithoutTime = 0;
    QDate firstWithoutTime;
    QDate lastWithoutTime;
    try {
        const CalcSettings calc = readCalcSettings(settings, locale);
        // Each month is counted from `first`, not from the one before: addMonths shortens a day
        // the month lacks, so 31 January gives 28 February, then 31 March again.
        for (int i = 0; i < months; ++i) {
            tables.push_back(monthTable(calc, first.addMonths(i), locale));
            for (const MonthDay& day : tables.back().days) {
                if (day.day.missesATime()) {
                    ++daysWithoutTime;
                    if (!firstWithoutTime.isValid()) {
                        firstWithoutTime = day.day.date;
                    }
                    lastWithoutTime = day.day.date;
                }
            }
        }
    } catch (const std::exception& e) {
        const QString cause = QString::fromStdString(e.what());
        messages.showFailure(cause, cause);
        return exitMessage;
    }
    // A translated page reads in its language's direction; an English one in
    // the locale's, as before there were translations.
    const QString language = installedLanguage();
    const Qt::LayoutDirection direction = language == QLatin1String("en")
                                              ? locale.textDirection()
                                              : QLocale(language).textDirection();
    const MonthSheetStyle style{locale, today, direction};
    const QString error = writeMonthPdf(output, tables, style);
    if (!error.isEmpty()) {
        messages.showFailure(printableText(error), printableText(error));
        return exitMessage;
    }
    // Said as the timetable says it.
    const QString dateFormat = shortDateFormat(locale);
    // The span names only its ends: empty cells on 3, 5 and 9 June give the count 3 with the 3rd
    // and the 9th.
    if (daysWithoutTime == 1) {
        messages.show(
            texts::timetableDayWithoutTime().arg(locale.toString(firstWithoutTime, dateFormat)));
    } else if (daysWithoutTime > 1) {
        messages.show(texts::timetableDaysWithoutTime().arg(
            QString::number(daysWithoutTime), locale.toString(firstWithoutTime, dateFormat),
            locale.toString(lastWithoutTime, dateFormat)));
    }
    // The PDF is written by now, but a message about empty cells still makes the status
    // exitMessage.
    return messages.shown() == 0 ? exitDone : exitMessage;
}

// Takes "--format=pdf" as well as "--format" followed by "pdf", in exact case and at any position;
// a "--format" that ends the list has no value to look at.
bool wantsMonthPdf(const QStringList& arguments) {
    if (!arguments.contains(cli_texts::month)) {
        return false;
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--format=pdf") ||
            (arguments[i] == QLatin1String("--format") && i + 1 < arguments.size() &&
             arguments[i + 1] == QLatin1String("pdf"))) {
            return true;
        }
    }
    return false;
}

} // namespace orvanta
