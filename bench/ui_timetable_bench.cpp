#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include <QCheckBox>
#include <QComboBox>

#include "private_settings.h"
#include "ui/main_window.h"
#include "app/orvanta_app.h"
#include "ui/settings/settings_window.h"

namespace {

// The windows need an application object; benchmark_main provides none, so
// the first UI benchmark makes one, on the offscreen platform.
orvanta::OrvantaApplication& application() {
    static int argc = 1;
    static char name[] = "orvanta_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<orvanta::OrvantaApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        orvanta::bench::usePrivateSettings();
        auto a = std::make_unique<orvanta::OrvantaApplication>(argc, argv);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        return a;
    }();
    return *app;
}

// A hundred years of days through the real main window, from the click on
// "Calculate Prayer Times" until the memo is shown with every row laid out
// for display; the second argument ticks "Summer Time" with a zone that
// changes twice a year. Target: well under 1.5 s per run.
void BM_HundredYearTimetableInTheMainWindow(benchmark::State& state) {
    application();
    orvanta::OrvantaApp windows;
    QApplication::processEvents();
    orvanta::MainWindow& main = windows.mainWindow();
    orvanta::SettingsWindow& settings = windows.settingsWindow();
    main.deDate->setDate(QDate(2000, 1, 1));
    main.eDayCount->setText(QString::number(state.range(0)));
    if (state.range(1) != 0) {
        settings.ceZone->setEditText(QStringLiteral("Europe/Oslo"));
        settings.cbSummerTime->setChecked(true);
    }
    for (auto _ : state) {
        main.bCalcPTimes->click();
        QApplication::processEvents();
        if (main.mPTimes->document()->blockCount() != state.range(0) + 12) {
            state.SkipWithError("the timetable did not reach the memo");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HundredYearTimetableInTheMainWindow)
    ->Args({36525, 0})
    ->Args({36525, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
