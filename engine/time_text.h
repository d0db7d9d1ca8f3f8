#pragma once

#include <optional>
#include <string>

namespace orvanta {

// The clock time a value of hours shows as, to the nearest minute.
struct ClockTime {
    int hours;
    int minutes;
};

// The hours and minutes that timeToText writes, or nothing where it writes
// the empty text (NaN, a time that does not exist, or an infinite value).
// Wrapping can round a value up to 24 hours, which no clock shows.
std::optional<ClockTime> clockTimeOf(double hours);

// "HH:MM" of the clock time nearest to the value (wrapped into a day), or the
// empty text for NaN, a time that does not exist, and for an infinite value.
std::string timeToText(double hours);

}  // namespace orvanta
