#pragma once

#include "engine/prayer_calculator.h"

#include <QDate>
#include <QString>
#include <chrono>

namespace orvanta {

// The engine's date of a calendar date.
inline std::chrono::year_month_day toYmd(QDate date) {
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}

// The report's name of a slot ("Fajr", "N.T.", ...).
inline QString slotName(std::size_t slot) {
    const std::string_view name = slotNames[slot];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A slot of the day's times by its index (Slot).
inline double slotValue(const DayTimes& t, std::size_t slot) {
    const double values[slotCount] = {t.fajr, t.sunrise,          t.dhuhr,
                                      t.asr,  t.sunset,           t.maghrib,
                                      t.isha, t.nauticalTwilight, t.civilTwilight};
    return values[slot];
}

} // namespace orvanta
