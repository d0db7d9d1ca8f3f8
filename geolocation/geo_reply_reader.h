#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "geolocation/geo_location.h"

namespace orvanta {

// A body that cannot be read as one JSON document. The message says why.
class GeoReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The service answers a refused request (bad key, plan without TLS, rate
// limit) with status 200 and an error object instead of a place.
struct ServiceRefusal {
    QString code;
    QString type;  // the service's name for the code, "https_access_restricted" ...
    QString info;
};

// What the reply says beyond its positional entries.
struct GeoReplySummary {
    // Set when the reply is the service's error object; the entries then hold
    // its values and are not meant to be kept.
    std::optional<ServiceRefusal> refusal;
    // The top-level "latitude" and "longitude" both hold a number or a
    // non-empty text. Without them the reply names no place to take.
    bool hasPosition = false;
};

// Deeper replies are refused before they can cost much; a real one is three
// levels deep.
inline constexpr std::size_t maxReplyDepth = 256;

// Reads the reply body in one forward pass: the n-th scalar value, at any
// depth, goes into entry n-1 in its text form. Only the first object of
// location.languages is read, so that a place with several languages keeps
// every later value in its entry; values past entry 21 are ignored and entry
// 22 is never written. A charset in `contentType` other than UTF-8 is honoured.
//
// Throws GeoReplyError when the body is not well-formed JSON or nests too
// deep; the entries read before the fault stay written.
GeoReplySummary readGeoReply(const QByteArray& body, const QString& contentType,
                             const QLocale& locale, GeoLocation& location);

}  // namespace orvanta
