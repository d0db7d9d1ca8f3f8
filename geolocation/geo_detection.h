#pragma once

#include <QLocale>
#include <cstddef>

#include "geolocation/geo_config.h"
#include "geolocation/geo_location.h"
#include "geolocation/nhttpc.h"

namespace orvanta {

class GeoView;
class Messages;

// A real reply is about a kilobyte; this only stops a runaway body.
inline constexpr std::size_t maxGeoReplyBytes = 4 * 1024 * 1024;

// Handles the reply of NHTTPReq: hides the location card switch, and for
// status 200 reads the body into `location`, writes the place into row 1 of
// the city grid, derives the time zone entry from the longitude and shows the
// switch again. A refusal by the service is shown as such and changes nothing
// else. Shows its own messages; never throws.
void NHTTPReqRequestCompleted(const HttpReply& reply, GeoView& view, Messages& messages,
                              GeoLocation& location, const QLocale& locale = QLocale());

// "Detect Location": sends NHTTPReq through `client` and handles its reply.
// Without an access key nothing is sent and the user is told where the key
// goes; without a reply the client's error is shown and nothing changes.
void detectLocation(const GeoConfig& config, NHTTPC& client, GeoView& view, Messages& messages,
                    GeoLocation& location, const QLocale& locale = QLocale());

}  // namespace orvanta
