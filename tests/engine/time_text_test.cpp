/*
 * Checks that timeToText writes decimal hours as a 24-hour "HH:MM" text, rounded to the nearest
 * minute and folded into one day, and gives an empty text for NaN and infinities.
 */
#include "engine/time_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvanta {
namespace {

// hms(25, 18, 48) is 25.3133 h; a day less leaves 1.3133 h or 78.8 minutes, which rounds to 79 and
// reads 01:19.
constexpr double hms(double h, double m, double s) { return h + m / 60 + s / 3600; }

TEST(TimeToText, RoundsToTheNearestMinuteAndWraps) {
    const std::pair<double, const char*> cases[] = {
        {5.5, "05:30"},
        {0.0, "00:00"},
        {12.0, "12:00"},
        {hms(11, 59, 30.5), "12:00"},
        {hms(11, 59, 29.4), "11:59"},
        {hms(23, 59, 59), "00:00"},
        {-0.25, "23:45"},
        {hms(25, 18, 48), "01:19"},
        {47.0, "23:00"},
        {-24.5, "23:30"},
        // Just below -1/120 h: the wrapped value must read midnight, not 24:00.
        {-0.008333333333333333 - 1e-18, "00:00"},
    };
    for (const auto& [hours, text] : cases) {
        EXPECT_EQ(timeToText(hours), text) << hours;
    }
}

TEST(TimeToText, NonFiniteValuesAreTheEmptyText) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double hours : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
        EXPECT_EQ(timeToText(hours), "") << hours;
    }
}

}  // namespace
}  // namespace orvanta
