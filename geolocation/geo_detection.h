#pragma once

#include <QLocale>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "geolocation/geo_config.h"
#include "geolocation/geo_location.h"
#include "geolocation/http_task.h"
#include "geolocation/http_client.h"

namespace orvanta {

class GeoView;
class Messages;

// A real reply is about a kilobyte; this only stops a runaway body.
inline constexpr std::size_t maxGeoReplyBytes = 4 * 1024 * 1024;
// The whole request, from the click to the last byte of the reply.
inline constexpr std::chrono::milliseconds geoReplyDeadline = std::chrono::seconds(30);

// Handles the reply of the detection request: for status 200 reads the body into
// `location`, hides the location card switch, writes the place into row 1 of
// the city grid, sets the zone of the nearest known place as that row's and
// the settings' zone, derives the time zone entry from the longitude and
// shows the switch again. Another status only hides the switch. A refusal by the
// service, or a reply without a position, is shown as such and changes
// nothing else. `config` names the settings in the messages. Shows its own
// messages; never throws.
void applyGeoReply(const HttpReply& reply, GeoView& view, Messages& messages,
                              GeoLocation& location, const QLocale& locale = QLocale(),
                              const GeoConfig& config = GeoConfig());

// "Detect Location" without holding up the event loop: the request runs on a
// thread of its own and its reply is handled on this thread, by
// applyGeoReply, once the event loop gets to it.
class GeoDetection {
public:
    GeoDetection(const HttpClient& client, GeoView& view, Messages& messages, GeoLocation& location);
    // Abandons a running request silently: busyChanged is not called.
    ~GeoDetection();
    GeoDetection(const GeoDetection&) = delete;
    GeoDetection& operator=(const GeoDetection&) = delete;

    // Sends the request and returns true, unless a request is running already.
    // Without an access key nothing is sent and the user is told where the
    // key goes.
    bool start(const GeoConfig& config, const QLocale& locale = QLocale());
    // Abandons the running request: nothing is shown and nothing changes.
    void cancel();
    bool running() const { return task_ != nullptr; }

    // The limit of the whole request; a request that passes it fails as one
    // that was not answered in time.
    void setDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }

    // Called with true when a request starts and with false when it ends,
    // however it ends, before any message about it.
    std::function<void(bool busy)> busyChanged;

private:
    void completed(HttpOutcome outcome);
    void setBusy(bool busy);

    const HttpClient& client_;
    GeoView& view_;
    Messages& messages_;
    GeoLocation& location_;
    std::chrono::milliseconds deadline_ = geoReplyDeadline;
    GeoConfig config_;
    QLocale locale_;
    std::unique_ptr<HttpTask> task_;
};

}  // namespace orvanta
