#include "alerts/prayer_watch.h"
#include "alerts/today_glance.h"
#include "engine/prayer_calculator.h"
#include "report/main_view.h"
#include "report/month_table.h"
#include "report/prayer_report.h"
#include "settings/messages.h"
#include "settings/settings_view.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

using orvanta::CustomParameter;

// The windows reduced to what a timetable touches; the memo is one buffer.
struct BufferMain : orvanta::MainView {
    QString count;
    QDate shown{2024, 1, 1};
    QString memo;
    QString dayCountText() const override { return count; }
    void setDayCountText(const QString& t) override { count = t; }
    QDate date() const override { return shown; }
    QDate maximumDate() const override { return QDate(9999, 12, 31); }
    void clearReport() override { memo.clear(); }
    void appendReportLine(const QString& line) override {
        memo += line;
        memo += QLatin1Char('\n');
    }
    void setReportVisible(bool) override {}
};

struct StartSettings : orvanta::SettingsView {
    QString latitudeText() const override { return QStringLiteral("29.0825"); }
    QString longitudeText() const override { return QStringLiteral("48.130278"); }
    QString timeZoneText() const override { return QStringLiteral("3.0"); }
    QString calcMethodItem() const override { return QStringLiteral("Kuwait"); }
    QString asrJuristicItem() const override { return QStringLiteral("Shafii (standard)"); }
    QString highLatItem() const override { return QStringLiteral("No adjustment"); }
    QString cityText() const override { return QStringLiteral("Al-Fahaheel"); }
    QString countryText() const override { return QStringLiteral("Kuwait"); }
    bool roundTimeZone() const override { return true; }
    bool summerTime() const override { return summer; }
    // Two changes a year, the common case.
    QString zoneText() const override { return QStringLiteral("Europe/Oslo"); }
    QString parameterText(CustomParameter) const override { return QStringLiteral("1.0"); }
    orvanta::EditedParameters editedParameters() const override { return {}; }
    bool showHijriDate() const override { return hijri; }
    int hijriCorrection() const override { return 0; }
    bool summer = false;
    bool hijri = false;
};

struct NoMessages : orvanta::Messages {
    void show(const QString&) override {}
};

// A hundred years of days through the views into one text buffer; the
// second argument ticks "Summer Time", which takes each day's offset from the
// zone, the third "Show Hijri Date" (a calendar conversion a row).
void BM_Timetable100Years(benchmark::State& state) {
    BufferMain main;
    StartSettings settings;
    settings.summer = state.range(1) != 0;
    settings.hijri = state.range(2) != 0;
    NoMessages messages;
    orvanta::PrayerReport report(main, settings, messages,
                                 QLocale(QLocale::English, QLocale::UnitedKingdom));
    main.count = QString::number(state.range(0));
    for (auto _ : state) {
        report.calculate();
        benchmark::DoNotOptimize(main.memo.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The month view computes its month again at every key typed into the
// settings window: it should take a small part of a frame (16 ms). The
// argument ticks "Summer Time" and "Show Hijri Date".
void BM_MonthTable(benchmark::State& state) {
    StartSettings settings;
    settings.summer = state.range(0) != 0;
    settings.hijri = state.range(0) != 0;
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    for (auto _ : state) {
        const orvanta::MonthTable month = orvanta::monthTable(
            orvanta::readCalcSettings(settings, locale), QDate(2027, 3, 1), locale);
        benchmark::DoNotOptimize(month.days.size());
    }
}
BENCHMARK(BM_MonthTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_Timetable100Years)
    ->Args({36525, 0, 0})
    ->Args({36525, 1, 0})
    ->Args({36525, 0, 1})
    ->Unit(benchmark::kMillisecond);

struct NoNotifier : orvanta::Notifier {
    void notify(const QString&, const QString&) override {}
};

// What the tray does once a minute while it is on: a settings snapshot, three
// days of the engine, the next prayer and the tool tip. The argument ticks
// "Summer Time".
void BM_TrayTick(benchmark::State& state) {
    StartSettings settings;
    settings.summer = state.range(0) != 0;
    orvanta::ScheduleCalculator schedule(settings,
                                         QLocale(QLocale::English, QLocale::UnitedKingdom));
    NoNotifier notifier;
    orvanta::PrayerWatch watch([&](const QDateTime& now) { return schedule.compute(now); },
                               notifier);
    QDateTime now(QDate(2026, 3, 28), QTime(9, 0), Qt::UTC);
    watch.start(now);
    for (auto _ : state) {
        now = now.addSecs(60);
        watch.tick(now);
        benchmark::DoNotOptimize(watch.toolTip().size());
    }
}
BENCHMARK(BM_TrayTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the "Today" window does once a second while it is shown: the same
// snapshot and three days (now with their Hijri dates for Ramadan), then
// the glance's texts. The argument ticks "Summer Time".
void BM_TodayTick(benchmark::State& state) {
    StartSettings settings;
    settings.summer = state.range(0) != 0;
    orvanta::ScheduleCalculator schedule(settings,
                                         QLocale(QLocale::English, QLocale::UnitedKingdom));
    QDateTime now(QDate(2026, 3, 28), QTime(9, 0), Qt::UTC);
    for (auto _ : state) {
        now = now.addSecs(1);
        const orvanta::TodayGlance g = orvanta::glanceAt(schedule.compute(now), now);
        benchmark::DoNotOptimize(g.countdown.size());
    }
}
BENCHMARK(BM_TodayTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
