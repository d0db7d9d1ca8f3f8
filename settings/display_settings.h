#pragma once

#include <QString>

namespace orvanta {

// How the program speaks to its user. None of it changes what programs read
// (CSV, JSON), which keep English names.
struct DisplaySettings {
    // A language's code ("ar"), or empty for the environment's.
    QString language;

    bool operator==(const DisplaySettings&) const = default;
};

} // namespace orvanta
