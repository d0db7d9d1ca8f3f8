#pragma once

#include "engine/prayer_calculator.h"

#include <QCoreApplication>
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

// The name of a slot as the engine writes it ("Fajr", "N.T.", ...): the
// keys of what programs read.
inline QString englishSlotName(std::size_t slot) {
    const std::string_view name = slotNames[slot];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The name of a slot in the user's language, for what people read.
inline QString slotName(std::size_t slot) {
    return QCoreApplication::translate("Prayers", slotNames[slot].data());
}

// A slot of the day's times by its index (Slot).
inline double slotValue(const DayTimes& t, std::size_t slot) {
    const double values[slotCount] = {t.fajr, t.sunrise,          t.dhuhr,
                                      t.asr,  t.sunset,           t.maghrib,
                                      t.isha, t.nauticalTwilight, t.civilTwilight};
    return values[slot];
}

} // namespace orvanta
