#pragma once

#include "i18n/text_form.h"

#include <QString>

namespace orvanta {

// How the program speaks to its user. None of it changes what programs read
// (CSV, JSON), which keep English names, 0-9 and the 24-hour clock.
struct DisplaySettings {
    // A language's code ("ar"), or empty for the environment's.
    QString language;
    Digits digits = Digits::Own;
    Clock clock = Clock::Hours24;

    bool operator==(const DisplaySettings&) const = default;
};

} // namespace orvanta
