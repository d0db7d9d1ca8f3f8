#pragma once

#include "report/prayer_report.h"
#include "support/fake_main_view.h"
#include "support/fake_views.h"

#include <QLocale>

namespace orvanta::testing {

// The report over plain-struct windows with their start values.
struct ReportFixture {
    FakeMain main;
    FakeSettings settings;
    RecordingMessages messages;
    PrayerReport report;
    explicit ReportFixture(const QLocale& locale = QLocale(QLocale::English,
                                                           QLocale::UnitedKingdom))
        : report(main, settings, messages, locale) {}
};

} // namespace orvanta::testing
