#pragma once

#include <QString>
#include <array>

namespace orvanta {

// The (name, time text) rows of the most recently computed day: rows 0 to 8
// are the engine's slots in slot order, row 9 is midnight. Both reports read
// the day's times from here.
struct NamedTime {
    QString name;
    QString text;
};

inline constexpr std::size_t namedTimeCount = 10;
inline constexpr std::size_t midnightRow = 9;
using NamedTimes = std::array<NamedTime, namedTimeCount>;

}  // namespace orvanta
