#pragma once

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <optional>

#include "report/named_times.h"
#include "settings/zone_offset.h"

namespace orvanta {

struct PrayerCalculator;
class MainView;
class SettingsView;
class Messages;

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
    };

    // Computes the date of the date picker with the current settings into
    // namedTimes(); writes the single-day report when the day count is empty.
    DayOutcome calculateDay();

    void writeTimetable();

    const NamedTimes& namedTimes() const { return named_; }
    // What the latest day was computed with; the time zone is the one its
    // date took from the zone when summer time was on.
    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }
    double timeZone() const { return timeZone_; }

    // The most days one timetable may span.
    static constexpr int maxTimetableDays = 100000;

private:
    void appendMethodLines(const QString& highLat, const QString& asr, const QString& method);
    QString title(const QString& dates, const QString& zone, const QString& city,
                  const QString& country) const;
    QString timetableZoneText(QDate start, QDate last);
    QString zoneTitle(const QStringList& offsets) const;
    bool timetableFits(int days) const;

    PrayerCalculator& calc_;
    MainView& main_;
    SettingsView& settings_;
    Messages& messages_;
    QLocale locale_;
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
