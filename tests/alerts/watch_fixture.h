#pragma once

// The settings window and the tray's watch over it, with a clock the tests
// set: every moment is given, nothing waits.

#include "alerts/alert_texts.h"
#include "alerts/prayer_schedule.h"
#include "alerts/prayer_watch.h"
#include "engine/prayer_calculator.h"
#include "report/day_values.h"
#include "support/report_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace orvanta::testing {

using namespace Qt::StringLiterals;

inline const QLocale english(QLocale::English, QLocale::UnitedKingdom);

// A clock time at a place whose clocks are `offset` hours ahead of UTC, as a
// moment.
inline QDateTime placeTime(QDate date, int hour, int minute, double offset = 3.0) {
    return QDateTime(date, QTime(hour, minute), Qt::UTC)
        .addSecs(-static_cast<qint64>(offset * 3600));
}

struct Announcement {
    QString summary;
    QString body;
    friend bool operator==(const Announcement&, const Announcement&) = default;
    friend void PrintTo(const Announcement& a, std::ostream* os) {
        *os << '"' << a.summary.toStdString() << "\" / \"" << a.body.toStdString() << '"';
    }
};

struct RecordingNotifier : Notifier {
    std::vector<Announcement> sent;
    void notify(const QString& summary, const QString& body) override {
        sent.push_back({summary, body});
    }
};

// Oslo with its summer time (the clocks go forward in the night of 28 to 29
// March 2026).
inline void setOsloWithSummerTime(testing::FakeSettings& settings) {
    settings.setPlace("59.91", "10.75", "not read");
    settings.summer = true;
    settings.zone = QStringLiteral("Europe/Oslo");
    settings.highLat = QStringLiteral("Angle/60th Of Night");
}

// The settings window and the watch over it.
struct WatchFixture {
    testing::FakeSettings settings;
    ScheduleCalculator schedule{settings, english};
    RecordingNotifier notifier;
    PrayerWatch watch{[this](const QDateTime& now) { return schedule.compute(now); }, notifier};

    // The report's row texts of a date, with the same settings.
    QStringList reportTimes(QDate date) const {
        testing::ReportFixture f(english);
        f.settings = settings;
        f.main.shownDate = date;
        f.report.calculateDay();
        QStringList times;
        for (const Slot slot : scheduleSlots) {
            times << f.report.namedTimes()[slot].text;
        }
        return times;
    }
};

inline QStringList timeTexts(const std::vector<PrayerEvent>& events) {
    QStringList t;
    for (const PrayerEvent& e : events) {
        t << e.text;
    }
    return t;
}

// Kuwait, 31 July 2022, the start settings: Fajr 03:39, Sunrise 05:07,
// Dhuhr 11:54, Asr 15:29, Maghrib 18:40, Isha 20:06 (the report's own test
// pins these).
inline const QDate day{2022, 7, 31};

} // namespace orvanta::testing
