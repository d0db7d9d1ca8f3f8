/*
 * Turns a date into days since the hemisphere's last winter solstice, then reads Fajr and Isha
 * minutes off straight lines between seasonal values that grow or shrink with latitude.
 * moonsightingMinutes takes both position and season length from seasonDay. Neither function keeps
 * state.
 */
#include "engine/authority_methods.h"

#include <cmath>

namespace orvanta {

SeasonDay seasonDay(double latitude, std::chrono::year_month_day date) {
    using namespace std::chrono;
    const month solsticeMonth = latitude >= 0 ? December : June;
    const sys_days day{date};
    year y = date.year();
    sys_days start{y / solsticeMonth / 21};
    // 20 December 2024 in the north counts from 21 December 2023: day 365 of 366.
    if (day < start) {
        start = sys_days{(y - years{1}) / solsticeMonth / 21};
    }
    const sys_days next{(year_month_day{start}.year() + years{1}) / solsticeMonth / 21};
    return {static_cast<int>((day - start).count()), static_cast<int>((next - start).count())};
}

TwilightMinutes moonsightingMinutes(double latitude, std::chrono::year_month_day date) {
    const double l = std::abs(latitude);
    const SeasonDay s = seasonDay(latitude, date);
    // The four values of a season's curve, at the solstices, the equinoxes
    // and between: A at day 0, B at 91, C at 137, D at 183, then back.
    const auto curve = [&](double a, double b, double c, double d) {
        const double t = s.day;
        const auto line = [t](double from, double to, double t0, double t1) {
            return from + (to - from) * (t - t0) / (t1 - t0);
        };
        if (t < 91) {
            return line(a, b, 0, 91);
        }
        if (t < 137) {
            return line(b, c, 91, 137);
        }
        if (t < 183) {
            return line(c, d, 137, 183);
        }
        if (t < 229) {
            return line(d, c, 183, 229);
        }
        if (t < 275) {
            return line(c, b, 229, 275);
        }
        // Ending at the season's real length, 365 or 366, brings the curve back to a exactly at
        // the next solstice.
        return line(b, a, 275, s.length);
    };
    // At the equator every value is 75; at 55 degrees k is 1, so Fajr on day 114 is midway between
    // 94.44 and 107.74, 101.09.
    const double k = l / 55;
    return {curve(75 + 28.65 * k, 75 + 19.44 * k, 75 + 32.74 * k, 75 + 48.1 * k),
            curve(75 + 25.6 * k, 75 + 2.05 * k, 75 - 9.21 * k, 75 + 6.14 * k)};
}

}  // namespace orvanta
