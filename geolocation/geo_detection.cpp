/*
 * Runs one detection request at a time and carries its reply into the location, the city grid and
 * the settings' zone. GeoDetection::start creates the task, whose callback hands the outcome to
 * completed, and that passes a reply on to applyGeoReply or shows the failure. The task pointer
 * doubles as the running state, so it is set or cleared before busyChanged is called.
 * Configuration and locale are kept from the start of the request for use when its reply arrives.
 */
#include "geolocation/geo_detection.h"

#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "geolocation/geo_reply_reader.h"
#include "geolocation/geo_texts.h"
#include "geolocation/geo_view.h"
#include "settings/locale_text.h"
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

QString refusalMessage(const ServiceRefusal& refusal, const GeoConfig& config) {
    QString text = texts::serviceRefused.arg(refusal.code, refusal.info);
    // Either the code or the type is enough to add the advice, which quotes the user's own service
    // address rewritten to plain HTTP.
    if (refusal.code == u"105" || refusal.type == u"https_access_restricted") {
        text += texts::httpsRestricted.arg(settingInstruction(
            config, QStringLiteral("serviceUrl"), plainHttpServiceUrl(config)));
    }
    return text;
}

// A coordinate of the reply: a number in the user's form, or a text the
// service wrote in its own "." form.
std::optional<double> coordinate(const QString& text, const QLocale& locale) {
    // The user's form is tried first and wins where both could read the text. Only a
    // ConversionError leads on to the next form; any other exception passes to the caller.
    for (const QLocale& form : {locale, QLocale::c()}) {
        try {
            return parseNumber(text, form);
        } catch (const ConversionError&) {
        }
    }
    return std::nullopt;
}

QString zoneOfPlace(const GeoLocation& location, GeoView& view, const QLocale& locale) {
    const std::optional<double> latitude = coordinate(location[geo::latitude], locale);
    const std::optional<double> longitude = coordinate(location[geo::longitude], locale);
    // Both coordinates are needed; with one unreadable the zone is empty, which the caller takes
    // as no zone known.
    if (!latitude || !longitude) {
        return {};
    }
    return view.nearestTimeZone(*latitude, *longitude);
}

std::optional<int> elevationOfPlace(const GeoLocation& location, GeoView& view,
                                    const QLocale& locale) {
    const std::optional<double> latitude = coordinate(location[geo::latitude], locale);
    const std::optional<double> longitude = coordinate(location[geo::longitude], locale);
    if (!latitude || !longitude) {
        return std::nullopt;
    }
    return view.placeElevation(location[geo::city], location[geo::countryName], *latitude,
                               *longitude);
}

}  // namespace

void applyGeoReply(const HttpReply& reply, GeoView& view, Messages& messages,
                              GeoLocation& location, const QLocale& locale,
                              const GeoConfig& config) {
    try {
        if (reply.status != 200) {
            view.hideLocationCardSwitch();
            return;
        }
        // Read into a copy: a refusal by the service, or a reply that names
        // no place, must leave the last place, the grid and the card switch
        // as they were.
        GeoLocation read;
        resetGeoLocation(read);
        GeoReplySummary summary;
        try {
            summary = readGeoReply(reply.body, reply.contentType, locale, read);
        } catch (...) {
            view.hideLocationCardSwitch();
            location = read;  // what was read before the fault is kept
            // Rethrown so that the outer handler shows the message; this inner one only brings the
            // switch and the location into step with the failed reading.
            throw;
        }
        if (summary.refusal) {
            messages.show(refusalMessage(*summary.refusal, config));
            return;
        }
        if (!summary.hasPosition) {
            messages.show(texts::noPosition);
            return;
        }
        view.hideLocationCardSwitch();
        location = read;

        view.setCityGridRowCount(cityGridRows);
        // An empty entry writes no cell, so a country without a city fills columns 0 and 1 and
        // skips column 2.
        for (const auto& [column, entry] : placeColumns) {
            if (!location[entry].isEmpty()) {
                view.setCityGridCell(placeRow, column, location[entry]);
            }
        }
        // The zone of the nearest known place, so that summer time follows
        // the detected place too.
        const QString zone = zoneOfPlace(location, view, locale);
        // The grid row takes the zone even when it is empty, whereas the settings' zone text is
        // replaced only by a real one.
        view.setCityGridZone(placeRow, zone);
        if (!zone.isEmpty()) {
            view.setZoneText(zone);
        }
        view.setCityGridElevation(placeRow, elevationOfPlace(location, view, locale));
        if (!location[geo::longitude].isEmpty()) {
            // This entry is filled here and not by the reader. It comes from the longitude alone,
            // so it is independent of the named zone set above.
            location[geo::timeZone] = timeZoneFromLongitude(
                location[geo::longitude], view.roundTimeZone(), messages, locale);
        }
        // Comes last: an exception in the steps after the switch was hidden leaves it hidden.
        view.showLocationCardSwitch(texts::showLocationCard);
    } catch (const std::exception& e) {
        messages.show(texts::jsonError + QString::fromUtf8(e.what()) + u'\n' +
                      QString::number(reply.status));
    }
}

GeoDetection::GeoDetection(const HttpClient& client, GeoView& view, Messages& messages,
                           GeoLocation& location)
    : client_(client), view_(view), messages_(messages), location_(location) {}

GeoDetection::~GeoDetection() = default;

bool GeoDetection::start(const GeoConfig& config, const QLocale& locale) {
    if (task_) {
        return false;
    }
    // Checked before any state changes, so a refused start leaves no task and does not call
    // busyChanged.
    if (config.accessKey.isEmpty()) {
        messages_.show(noAccessKeyMessage(config));
        return false;
    }
    // Copies, because the reply is handled after start has returned, when the caller's objects may
    // be gone.
    config_ = config;
    locale_ = locale;
    task_ = std::make_unique<HttpTask>(client_, geoRequestUrl(config), maxGeoReplyBytes, deadline_,
                                       [this](HttpOutcome outcome) {
                                           completed(std::move(outcome));
                                       });
    // Called with the task already in place, so a busyChanged handler that asks running() gets
    // true.
    setBusy(true);
    return true;
}

void GeoDetection::cancel() {
    if (!task_) {
        return;
    }
    // Dropped before the call below, so that the handler finds running() false and may start a new
    // request.
    task_.reset();
    setBusy(false);
}

void GeoDetection::completed(HttpOutcome outcome) {
    // The task is done with; it goes when this handler ends.
    const std::unique_ptr<HttpTask> finished = std::move(task_);
    setBusy(false);
    // An error here means there is no reply to read; a reply with a status other than 200 is left
    // to applyGeoReply.
    if (outcome.error) {
        messages_.show(httpFailureMessage(texts::detectionFailed, *outcome.error));
        return;
    }
    applyGeoReply(outcome.reply, view_, messages_, location_, locale_, config_);
}

void GeoDetection::setBusy(bool busy) {
    // The handler is optional, and calling an empty std::function would throw.
    if (busyChanged) {
        busyChanged(busy);
    }
}

}  // namespace orvanta
