#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <chrono>
#include <cstddef>
#include <optional>

#include "geolocation/geo_config.h"
#include "geolocation/geo_location.h"

namespace orvanta {

class Messages;
struct HttpReply;

// A flag is a small SVG; anything bigger is not one.
inline constexpr std::size_t maxFlagBytes = 1024 * 1024;
// The whole flag request; the card shows its fields without waiting for it.
inline constexpr std::chrono::milliseconds flagDeadline = std::chrono::seconds(15);

// The EU entry as a tick: a number is true when not zero, else "True" or
// "False" in any letter case. Any other text shows "'<text>' is not a valid
// boolean value" and gives nothing, so the caller stops there.
std::optional<bool> isEuFromText(const QString& text, Messages& messages,
                                 const QLocale& locale = QLocale());

// The flag of the detected country when the reply gave an http or https
// address for it, else the configured picture.
QString flagAddress(const GeoLocation& location, const GeoConfig& config);

// The flag picture's bytes of a reply to the flag request; empty unless the
// status is 200.
QByteArray flagPicture(HttpReply reply);

}  // namespace orvanta
