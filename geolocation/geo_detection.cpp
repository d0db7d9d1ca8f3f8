#include "geolocation/geo_detection.h"

#include <array>
#include <exception>
#include <utility>

#include "geolocation/geo_reply_reader.h"
#include "geolocation/geo_texts.h"
#include "geolocation/geo_view.h"
#include "settings/messages.h"
#include "settings/time_zone_rule.h"

namespace orvanta {
namespace {

constexpr int placeRow = 1;
constexpr int cityGridRows = 3;
// (grid column, entry) of the detected place.
constexpr std::array<std::pair<int, std::size_t>, 5> placeColumns{{
    {0, geo::countryCode},
    {1, geo::countryName},
    {2, geo::city},
    {3, geo::latitude},
    {4, geo::longitude},
}};

}  // namespace

void NHTTPReqRequestCompleted(const HttpReply& reply, GeoView& view, Messages& messages,
                              GeoLocation& location, const QLocale& locale) {
    try {
        if (reply.status != 200) {
            view.hideLocationCardSwitch();
            return;
        }
        // Read into a copy: a refusal by the service must leave the last
        // place, the grid and the card switch as they were.
        GeoLocation read;
        resetGeoLocation(read);
        std::optional<ServiceRefusal> refusal;
        try {
            refusal = readGeoReply(reply.body, reply.contentType, locale, read);
        } catch (...) {
            view.hideLocationCardSwitch();
            location = read;  // what was read before the fault is kept
            throw;
        }
        if (refusal) {
            messages.show(texts::serviceRefused.arg(refusal->code, refusal->info));
            return;
        }
        view.hideLocationCardSwitch();
        location = read;

        view.setCityGridRowCount(cityGridRows);
        for (const auto& [column, entry] : placeColumns) {
            if (!location[entry].isEmpty()) {
                view.setCityGridCell(placeRow, column, location[entry]);
            }
        }
        if (!location[geo::longitude].isEmpty()) {
            location[geo::timeZone] = timeZoneFromLongitude(
                location[geo::longitude], view.roundTimeZone(), messages, locale);
        }
        view.showLocationCardSwitch(texts::showLocationCard);
    } catch (const std::exception& e) {
        messages.show(texts::jsonError + QString::fromUtf8(e.what()) + u'\n' +
                      QString::number(reply.status));
    }
}

void detectLocation(const GeoConfig& config, NHTTPC& client, GeoView& view, Messages& messages,
                    GeoLocation& location, const QLocale& locale) {
    if (config.accessKey.isEmpty()) {
        messages.show(texts::noAccessKey);
        return;
    }
    HttpReply reply;
    try {
        reply = client.get(geoRequestUrl(config), maxGeoReplyBytes);
    } catch (const HttpError& e) {
        messages.show(QString::fromUtf8(e.what()));
        return;
    }
    NHTTPReqRequestCompleted(reply, view, messages, location, locale);
}

}  // namespace orvanta
