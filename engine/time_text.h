#pragma once

#include <string>

namespace orvanta {

// "HH:MM" of the clock time nearest to the value (wrapped into a day), or the
// empty text for NaN, a time that does not exist, and for an infinite value.
std::string timeToText(double hours);

}  // namespace orvanta
