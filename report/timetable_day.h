#pragma once

#include "calendar/hijri_date.h"
#include "settings/congregation.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace orvanta {

// The values a timetable's title shows, which its rows are computed with.
struct TimetableTitle {
    QDate first;
    QDate last;
    double timeZone = 0.0;
    double latitude = 0.0;
    double longitude = 0.0;
    QString city;
    QString country;
    QString highLatAdjust;
    QString asrJuristic;
    QString calcMethod;
    // "Show Hijri Date": the memo's rows have a Hijri column after the date.
    bool showHijri = false;
    // "Show Imsak": an Imsak column after the date columns, before N.T.
    bool showImsak = false;
    // "Show Congregation Times": a congregation column after each prayer's.
    bool showCongregation = false;
};

// The columns of a timetable row after the date.
inline constexpr std::size_t timetableTimeCount = 9;                        // N.T. to Isha
inline constexpr std::size_t timetableColumnCount = timetableTimeCount + 1; // and Midnight

// The slots of the timetable's time columns, N.T. to Isha, in column order.
extern const std::array<std::size_t, timetableTimeCount> timetableSlots;

// One row of a timetable, the one source of its text in the memo and of its
// data forms. A cell is empty where the day has no such time or its
// computation did not get that far: never an earlier day's text.
struct TimetableDay {
    QDate date;
    // Hour-minute texts of N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset,
    // Maghrib and Isha, in this order.
    std::array<QString, timetableTimeCount> times;
    // Midnight in whole minutes from the start of the day, past 1440 when it
    // falls after 00:00; negative when the night could not be computed.
    int midnightMinutes = -1;
    // The time zone the day was computed with, in hours east of UTC: a row's
    // own, since a clock's offset may change within a timetable.
    double timeZone = 0.0;
    // The day's Hijri date with the correction; set when a form of the
    // timetable shows it.
    std::optional<HijriDate> hijri;
    // "HH:MM" of Imsak; empty with "Show Imsak" off or on a day without Fajr.
    QString imsak;
    // "HH:MM" of each prayer's congregation, Fajr to Isha (Friday's Dhuhr
    // holds Jumu'ah's); empty with the option off or where the day has no
    // call.
    std::array<QString, congregationPrayerCount> congregation;

    bool hasMidnight() const { return midnightMinutes >= 0; }
    // Whether a cell is empty: the day misses a time, or its night.
    bool missesATime() const;
};

// The column names of a timetable after the date, as its header shows them;
// with `congregation`, a congregation column after each prayer's.
QStringList timetableColumnNames(bool congregation = false, bool translated = true);

// The congregation column (CongregationPrayer) that follows the time column
// `timeIndex` (0 for N.T.), or nothing where that column is no prayer's.
std::optional<std::size_t> congregationAfter(std::size_t timeIndex);

// Every column name of a timetable, the date's first, in the order of its
// rows' cells: the memo's header, the month view's and the printed month's.
QStringList timetableColumnHeaders(bool hijriColumn, bool imsakColumn,
                                   bool congregationColumns = false);

struct PrayerDay;

// The timetable's row of a computed day, midnight included where the day has
// a night; its Hijri date is left to the caller, which knows whether it shows.
TimetableDay timetableDayOf(const PrayerDay& computed);

// Follows what the report writes, for the forms of a timetable other than
// its text.
class TimetableObserver {
public:
    virtual ~TimetableObserver() = default;
    // The memo was emptied for a new report.
    virtual void reportCleared() = 0;
    // A timetable's title has been written; its rows follow.
    virtual void timetableBegun(const TimetableTitle& title) = 0;
    virtual void timetableRow(const TimetableDay& day) = 0;
};

} // namespace orvanta
