#pragma once

#include "engine/prayer_calculator.h"
#include "report/prayer_report.h"
#include "support/fake_main_view.h"
#include "support/fake_views.h"

#include <QLocale>

namespace orvanta::testing {

// The report over plain-struct windows with their start values.
struct ReportFixture {
    PrayerCalculator calc;
    FakeMain main;
    FakeSettings settings;
    RecordingMessages messages;
    PrayerReport report;
    explicit ReportFixture(const QLocale& locale = QLocale(QLocale::English,
                                                           QLocale::UnitedKingdom))
        : report(calc, main, settings, messages, locale) {}
};

} // namespace orvanta::testing
