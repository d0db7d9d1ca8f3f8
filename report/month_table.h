#pragma once

#include "calendar/hijri_date.h"
#include "report/timetable_day.h"
#include "settings/calc_settings.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orvanta {

// One day of a month's table: the timetable's row of the date and its cells
// as the memo writes them, so that a month shows what a timetable of the same
// days shows, column for column.
struct MonthDay {
    TimetableDay day;
    // Under MonthTable::columns: the date, the Hijri date and Imsak when
    // shown, N.T. to Isha (each prayer with its congregation when shown),
    // Midnight.
    QStringList cells;
    // The day's Hijri date with the correction, whether or not its column
    // shows: it marks the days of Ramadan.
    std::optional<HijriDate> hijri;

    bool friday() const { return day.date.dayOfWeek() == Qt::Friday; }
    bool ramadan() const { return hijri && hijri->month == ramadanMonth; }
};

// A Gregorian month of the timetable, from one reading of the settings.
struct MonthTable {
    // The month's first day.
    QDate first;
    CalcSettings settings;
    // The timetable's column names, the date's first.
    QStringList columns;
    std::vector<MonthDay> days;
    // The clock offsets the days were computed with, each once, in the order
    // the days meet them (two in a month where summer time starts or ends).
    QList<double> offsets;
};

// The month that holds `anyDay`, every day computed as a timetable computes
// it. Throws what a day's computation throws (UnknownZoneError with summer
// time and a zone text that names no zone).
MonthTable monthTable(const CalcSettings& settings, QDate anyDay, const QLocale& locale);

// The month's texts for people are in the digits of the moment (textForm()).
// "February 2027", the month's name standing alone in the locale.
QString gregorianMonthText(QDate first, const QLocale& locale);
// The Hijri months the table's days fall in, corrected: "Rajab 1448",
// "Rajab - Sha'ban 1448" or "Dhu al-Hijjah 1447 - Muharram 1448"; empty where
// no day has a Hijri date.
QString hijriMonthsText(const MonthTable& month);
// The place as a title names it: "Fes, Morocco", or the coordinates where the
// settings name no city.
QString monthPlaceText(const MonthTable& month, const QLocale& locale);
// The line under a month's title: the method, the Asr and high-latitude
// rules, the adjustments and the elevation when they apply, the time zone.
QString monthSettingsLine(const MonthTable& month, const QLocale& locale);

} // namespace orvanta
