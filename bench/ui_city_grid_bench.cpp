#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <memory>

#include "private_settings.h"
#include "app/orvanta_app.h"
#include "ui/settings/settings_window.h"

namespace {

QString worldDbPath() {
    const auto path =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "world.db";
    return QString::fromStdString(path.string());
}

// The windows need an application object and a process may hold only one.
// Another UI benchmark may already have made it for the rest of the run; if
// not, one is made for this run alone, so that such a benchmark can still
// make its own afterwards.
std::unique_ptr<orvanta::OrvantaApplication> applicationIfNone() {
    if (QCoreApplication::instance()) {
        return nullptr;
    }
    static int argc = 1;
    static char name[] = "orvanta_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvanta::bench::usePrivateSettings();
    auto app = std::make_unique<orvanta::OrvantaApplication>(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    return app;
}

// The real windows, with the settings window shown over data/world.db; empty
// when the database has not been built, and the benchmark is then skipped.
struct ShownSettings {
    std::unique_ptr<orvanta::OrvantaApplication> app = applicationIfNone();
    orvanta::OrvantaApp windows;
    orvanta::SettingsWindow& settings = windows.settingsWindow();

    explicit ShownSettings(const QString& path) {
        settings.setDatabasePath(path);
        settings.show();
        QApplication::processEvents();
    }
};

bool worldDbPresent(benchmark::State& state) {
    if (std::filesystem::exists(worldDbPath().toStdString())) {
        return true;
    }
    state.SkipWithError("data/world.db is missing; run data/build_world_db.sh");
    return false;
}

// "Load Location" for the country with the most places, with an empty city,
// through the real settings window: from the click until the grid has been
// painted with the new rows. Target: under 0.3 s per click.
void BM_LoadLocationForTheUnitedStates(benchmark::State& state) {
    if (!worldDbPresent(state)) {
        return;
    }
    {
        ShownSettings shown(worldDbPath());
        orvanta::SettingsWindow& settings = shown.settings;
        settings.ceCountry->setEditText(QStringLiteral("United States of America"));
        settings.ceCity->setEditText(QString());

        int rows = 0;
        for (auto _ : state) {
            settings.bLoadCity->click();
            QApplication::processEvents();
            settings.sgCity->viewport()->repaint();
            rows = settings.sgCity->rowCount() - 1;
            if (rows < 10000 || settings.ceCity->count() != rows) {
                state.SkipWithError("the places did not reach the grid and the city list");
                break;
            }
        }
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_LoadLocationForTheUnitedStates)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Opening the settings window again after that lookup: every showing empties
// all the cells of the grid. Target: no visible pause, well under 0.1 s.
void BM_ShowTheSettingsAfterTheLargestLookup(benchmark::State& state) {
    if (!worldDbPresent(state)) {
        return;
    }
    {
        ShownSettings shown(worldDbPath());
        orvanta::SettingsWindow& settings = shown.settings;
        settings.findByCountry(QStringLiteral("United States of America"));
        for (auto _ : state) {
            settings.hide();
            settings.show();
            QApplication::processEvents();
            settings.sgCity->viewport()->repaint();
        }
        if (settings.sgCity->rowCount() < 10000 || !settings.sgCity->item(1, 2)->text().isEmpty()) {
            state.SkipWithError("the grid was not emptied");
        }
    }
}
BENCHMARK(BM_ShowTheSettingsAfterTheLargestLookup)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
