#pragma once

#include <QDate>
#include <QLocale>
#include <optional>

#include "report/day_times.h"
#include "report/named_times.h"
#include "report/report_writer.h"
#include "report/timetable_day.h"

namespace orvanta {

class MainView;
class SettingsView;
class Messages;

// The day computation, the single-day report and the timetable, over the main
// window, the settings window and a message sink.
class PrayerReport {
public:
    PrayerReport(MainView& main, const SettingsView& settings, Messages& messages,
                 QLocale locale = QLocale());

    // What "Calculate Prayer Times" does: the single-day report when the day
    // count is empty, a timetable for a count of 1 or more.
    void calculate();

    // How far a day's computation got. A failure's message has been shown,
    // except, with a day count, for a day whose night or Dhuha window cannot
    // be computed: the timetable reports those days together.
    struct DayOutcome {
        bool settingsRead = false;   // and so rows 0 to 8 hold this day's times
        bool nightComputed = false;  // and so row 9 holds this day's midnight
        bool complete = false;
        int midnightMinutes = -1;  // with nightComputed
    };

    // Reads the settings and computes the date of the date picker into
    // namedTimes(); writes the single-day report when the day count is empty.
    DayOutcome calculateDay();

    // A timetable from the date of the date picker, as many days as the day
    // count says; the date picker is left where it is.
    void writeTimetable();

    // At most one; null for none.
    void setTimetableObserver(TimetableObserver* observer) { observer_ = observer; }

    const NamedTimes& namedTimes() const { return named_; }
    // What the latest day was computed with; the time zone is the one its
    // date took from the zone when summer time was on.
    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }
    double timeZone() const { return timeZone_; }

    // The most days one timetable may span.
    static constexpr int maxTimetableDays = 100000;

private:
    // Reads the settings into days_, keeping each number as soon as it has
    // been read. Throws what reading throws.
    void readSettings();
    // Rows 0 to 8 of the named times from a computed day.
    void takeTimes(const PrayerDay& day);
    // Row 9, from the day's night; throws as nightOf does.
    Night takeNight(const PrayerDay& day);
    // A timetable's row of a date, the named times filled from it.
    TimetableDay timetableRow(QDate date, bool hijriColumn);
    QString timetableZoneText(QDate start, QDate last);
    QString zoneTitle(const QStringList& offsets) const;
    bool timetableFits(int days) const;
    void clearReport();
    // " (1 Ramadan 1447)" after a date of a title, or nothing with "Show
    // Hijri Date" off.
    QString titleHijri(QDate date) const;

    MainView& main_;
    const SettingsView& settings_;
    Messages& messages_;
    TimetableObserver* observer_ = nullptr;
    ReportWriter writer_;
    // The latest reading of the settings and its days.
    DayCalculator days_;
    NamedTimes named_;
    // Kept from the latest calculation, shown in the timetable's title.
    double latitude_ = 29.3420559;
    double longitude_ = 47.9191549;
    double timeZone_ = 3.0;
    // The zone text of the latest day computed with summer time, which gave
    // timeZone_; empty when that day used the time zone edit.
    std::optional<QString> zoneUsed_;
};

}  // namespace orvanta
