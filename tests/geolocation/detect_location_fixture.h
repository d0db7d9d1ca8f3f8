#pragma once

// "Detect Location" against a loopback server of the test's own.

#include "event_loop.h"
#include "fake_geo_view.h"
#include "geo_reply_fixture.h"
#include "geolocation/geo_detection.h"
#include "geolocation/geo_reply_reader.h"
#include "geolocation/geo_texts.h"
#include "loopback_server.h"
#include "settings/texts.h"
#include "support/fake_views.h"

#include <QTimer>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace orvanta::testing {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

inline const QString key = u"0123456789abcdef0123456789abcdef"_s;

// "Detect Location" against a server of our own on 127.0.0.1.
class DetectLocation : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("no_proxy", "127.0.0.1"); // loopback only, whatever the machine says
        config.accessKey = key;
        config.serviceUrl = server.url();
        config.settingsLocation = u"/home/user/.config/Orvanta/Orvanta.conf"_s;
        detection.busyChanged = [this](bool b) {
            busy.push_back(b);
            messagesAtBusy.push_back(messages.shown.size());
        };
    }

    // Presses "Detect Location" and runs the event loop until the request
    // has ended.
    void detect(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedKingdom)) {
        if (detection.start(config, locale)) {
            ASSERT_TRUE(runEventsUntil([this] { return !detection.running(); }));
        }
    }

    // Nothing of the window nor the last place changed; only `calls` tells
    // whether the switch was hidden.
    void expectPlaceAndGridKept(const GeoLocation& before) const {
        const FakeGeoView untouched;
        EXPECT_EQ(location, before);
        EXPECT_EQ(view.rowCount, untouched.rowCount);
        EXPECT_EQ(view.cells, untouched.cells);
    }

    LoopbackServer server;
    GeoConfig config;
    HttpClient client{2s, 2s};
    FakeGeoView view;
    RecordingMessages messages;
    GeoLocation location; // empty, as at program start
    GeoDetection detection{client, view, messages, location};
    std::vector<bool> busy;
    // How many messages had been shown at each change of busyChanged.
    std::vector<qsizetype> messagesAtBusy;
};

} // namespace orvanta::testing
