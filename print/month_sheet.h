#pragma once

#include "report/month_table.h"

#include <QDate>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace orvanta {

// What a printed month needs beside its table.
struct MonthSheetStyle {
    QLocale locale;
    // The date in the footer.
    QDate madeOn;
    // Right to left turns the columns' order and the text's direction.
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// The weekday's short name of a date, as the month view and the page show it.
QString weekdayText(QDate date, const QLocale& locale);
// The columns of the month view and the page: the timetable's, with the
// weekday after the date.
QStringList monthSheetColumns(const MonthTable& month);
// A day's cells under those columns.
QStringList monthSheetCells(const MonthDay& day, const QLocale& locale);

// Draws each month on a page of its own, in the painter's device's page (its
// size and margins). The painter has begun on `device`; new pages are begun
// here, between the months.
void drawMonthPages(QPainter& painter, QPagedPaintDevice& device,
                    const std::vector<MonthTable>& months, const MonthSheetStyle& style);

// A PDF of the months at `path`, portrait on `pageSize`; an empty error on
// success, else what went wrong. Needs a QGuiApplication (fonts).
QString writeMonthPdf(const QString& path, const std::vector<MonthTable>& months,
                      const MonthSheetStyle& style,
                      const QPageSize& pageSize = QPageSize(QPageSize::A4));

} // namespace orvanta
