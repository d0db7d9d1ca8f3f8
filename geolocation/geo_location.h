#pragma once

#include <QString>
#include <array>
#include <cstddef>

namespace orvanta {

// The last geolocation reply, entry by entry, as the location card shows it.
// Empty at program start; "0" in every entry from the start of each reply.
using GeoLocation = std::array<QString, 23>;

// Entries that code refers to by meaning; the others are only shown.
namespace geo {
inline constexpr std::size_t ip = 0;
inline constexpr std::size_t countryCode = 4;
inline constexpr std::size_t countryName = 5;
inline constexpr std::size_t city = 8;
inline constexpr std::size_t latitude = 10;
inline constexpr std::size_t longitude = 11;
inline constexpr std::size_t languageCode = 14;
inline constexpr std::size_t countryFlag = 17;
inline constexpr std::size_t isEu = 21;
// Derived from the longitude, never read from the reply.
inline constexpr std::size_t timeZone = 22;
}  // namespace geo

void resetGeoLocation(GeoLocation& location);

}  // namespace orvanta
