/*
 * Puts the text "0" into all 23 entries of a location.
 */
#include "geolocation/geo_location.h"

namespace orvanta {

void resetGeoLocation(GeoLocation& location) { location.fill(QStringLiteral("0")); }

}  // namespace orvanta
