#pragma once

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "report/named_times.h"
#include "settings/hijri_date.h"
#include "settings/settings_view.h"
#include "settings/zone_offset.h"

namespace orvanta {

struct PrayerCalculator;
class MainView;
class SettingsView;
class Messages;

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
};

// The columns of a timetable row after the date.
inline constexpr std::size_t timetableTimeCount = 9;  // N.T. to Isha
inline constexpr std::size_t timetableColumnCount = timetableTimeCount + 1;  // and Midnight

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

    bool hasMidnight() const { return midnightMinutes >= 0; }
};

// The column names of a timetable after the date, as its header shows them.
QStringList timetableColumnNames();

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

// The day computation, the single-day report and the timetable, over the main
// window, the settings window and a message sink.
class PrayerReport {
public:
    PrayerReport(PrayerCalculator& calc, MainView& main, SettingsView& settings, Messages& messages,
                 QLocale locale = QLocale());

    // "Calculate Prayer Times": the single-day report when the day count is
    // empty, a timetable for a count of 1 or more.
    void bCalcPTimesClick();

    // How far a day's computation got. A failure's message has been shown,
    // except, with a day count, for a day whose night or Dhuha window cannot
    // be computed: the timetable reports those days together.
    struct DayOutcome {
        bool settingsRead = false;   // and so rows 0 to 8 hold this day's times
        bool nightComputed = false;  // and so row 9 holds this day's midnight
        bool complete = false;
        int midnightMinutes = -1;  // with nightComputed
    };

    // Computes the date of the date picker with the current settings into
    // namedTimes(); writes the single-day report when the day count is empty.
    DayOutcome calculateDay();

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
    void appendMethodLines(const QString& highLat, const QString& asr, const QString& method,
                           const Adjustments& adjustments);
    QString title(const QString& dates, const QString& zone, const QString& city,
                  const QString& country) const;
    QString timetableZoneText(QDate start, QDate last);
    QString zoneTitle(const QStringList& offsets) const;
    bool timetableFits(int days) const;
    void clearReport();
    QString dateText(QDate date) const;
    QString clock(int minutes);
    // A row as the memo shows it: the short date and the cells, tab-separated,
    // midnight in the long time format.
    QString rowText(const TimetableDay& day, const QString& midnightText) const;
    // " (1 Ramadan 1447)" after a date of a title, or nothing with "Show
    // Hijri Date" off.
    QString titleHijri(QDate date) const;
    // The Hijri date "Hijri Date Correction" makes of a civil date.
    std::optional<HijriDate> correctedHijri(QDate date) const;

    PrayerCalculator& calc_;
    MainView& main_;
    SettingsView& settings_;
    Messages& messages_;
    TimetableObserver* observer_ = nullptr;
    // Read at the start of each timetable.
    bool timetableHijri_ = false;
    QLocale locale_;
    // Looked up once: the system locale answers each lookup with a query of
    // its own, which would otherwise be repeated for every row.
    QString dateFormat_;
    QString timeFormat_;
    // The long time of each minute of the day as first formed: a timetable
    // forms a midnight a day, and its midnights keep to an hour or two.
    std::vector<QString> clockTexts_;
    NamedTimes named_;
    // Kept from the latest calculation, shown in the timetable's title.
    double latitude_ = 29.3420559;
    double longitude_ = 47.9191549;
    double timeZone_ = 3.0;
    // The zone text of the latest day computed with summer time, which gave
    // timeZone_; empty when that day used the time zone edit.
    std::optional<QString> zoneUsed_;
    ZoneOffsets zoneOffsets_;
};

}  // namespace orvanta
