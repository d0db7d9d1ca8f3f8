#include "engine/time_text.h"

#include <cmath>
#include <cstdio>

#include "engine/solar.h"

namespace orvanta {

std::optional<ClockTime> clockTimeOf(double hours) {
    // Infinity is no time either: it would wrap to NaN, and converting the
    // floor of that to int is undefined.
    if (!std::isfinite(hours)) {
        return std::nullopt;
    }
    // Half a minute added, so that the truncations below give the nearest minute.
    const double h = wrapHours(hours + 0.008333333333333333);
    const int hh = static_cast<int>(std::floor(h));
    const int mm = static_cast<int>(std::floor((h - hh) * 60));
    return ClockTime{hh, mm};
}

std::string timeToText(double hours) {
    const std::optional<ClockTime> clock = clockTimeOf(hours);
    if (!clock) {
        return {};
    }
    const int hh = clock->hours;
    const int mm = clock->minutes;
    // Written by hand: nine a day, and snprintf took a tenth of the time of a
    // century's timetable.
    if (hh >= 0 && hh < 24 && mm >= 0 && mm < 60) {
        return {static_cast<char>('0' + hh / 10), static_cast<char>('0' + hh % 10), ':',
                static_cast<char>('0' + mm / 10), static_cast<char>('0' + mm % 10)};
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%2.2d:%2.2d", hh, mm);
    return buffer;
}

}  // namespace orvanta
