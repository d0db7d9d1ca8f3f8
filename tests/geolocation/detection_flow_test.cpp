// The detection request over its life: a deadline, the event loop going on,
// Cancel, and a detection that goes mid-request.

#include "detect_location_fixture.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::DetectLocation;
using testing::key;

TEST_F(DetectLocation, NoReplyInTimeSaysSoFirstAndChangesNothing) {
    const struct {
        // Labels the case in the trace, since the checks below are shared by the three cases.
        const char* what;
        std::function<void()> arrange;
        const QString& reason;
    } cases[] = {
        {"a server that never answers", [this] { server.neverAnswer(); }, texts::reasonTimedOut},
        {"a server that answers a byte at a time",
         [this] {
             server.answer(200, testing::placeReply());
             // At one byte per 20 ms only about 15 bytes arrive within the 300 ms deadline. Data
             // keeps trickling in, so a limit on silence alone would not end this request.
             server.drip(20ms);
         },
         texts::reasonTimedOut},
        {"nobody listening",
         [this] {
             // The address stays in config after this case, so the case has to come last; the two
             // before it need the fixture's server.
             config.serviceUrl =
                 u"http://127.0.0.1:%1"_s.arg(testing::LoopbackServer::closedPort());
         },
         texts::reasonUnreachable},
    };
    // The client's own limits are a minute, as in the program: only the
    // detection's deadline can end the first two.
    HttpClient patient(60s, 60s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's members live through the whole loop, so each case puts back the place and
        // empties the records that the case before it filled.
        location = testing::placeEntries();
        messages.shown.clear();
        busy.clear();
        messagesAtBusy.clear();
        c.arrange();
        GeoDetection slow(patient, view, messages, location);
        slow.setDeadline(300ms);
        // Shares the fixture's recorder, so busy and messagesAtBusy are filled by this detection
        // too.
        slow.busyChanged = detection.busyChanged;
        ASSERT_TRUE(slow.start(config, QLocale::c()));
        ASSERT_TRUE(testing::runEventsUntil([&slow] { return !slow.running(); }));

        ASSERT_EQ(messages.shown.size(), 1);
        const QString& shown = messages.shown[0];
        EXPECT_TRUE(shown.startsWith(texts::detectionFailed.arg(c.reason) + u'\n'))
            << shown.toStdString();
        // The address is told up to /check, without the query behind it, which carries the key.
        EXPECT_TRUE(shown.endsWith(u" ("_s + config.serviceUrl + u"/check)"_s))
            << shown.toStdString();
        EXPECT_FALSE(shown.contains(key));
        EXPECT_FALSE(shown.contains(u"access_key"));
        // The wait is over before the message shows.
        EXPECT_EQ(busy, (std::vector<bool>{true, false}));
        // Both counts are 0: at the change to false no message had been shown yet. A message shown
        // first would make the second count 1.
        EXPECT_EQ(messagesAtBusy, (std::vector<qsizetype>{0, 0}));
        EXPECT_TRUE(view.calls.isEmpty());
        EXPECT_TRUE(view.switchVisible);
        expectPlaceAndGridKept(testing::placeEntries());
    }
    // The deadline hung up on both slow servers rather than leaving them be.
    EXPECT_TRUE(testing::runEventsUntil([this] { return server.hangUps() == 2; }));
}

TEST_F(DetectLocation, WhileARequestRunsTheEventLoopGoesOnAndNoSecondOneStarts) {
    server.answer(200, testing::placeReply());
    // The reply is held back until release(), which keeps the request open for as long as the
    // checks need it.
    server.hold();
    ASSERT_TRUE(detection.start(config));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);
    // The timer fires only while events are processed, so three ticks show that the loop turns
    // during the request. Waiting for the request as well makes sure it has reached the server.
    ASSERT_TRUE(testing::runEventsUntil([&] { return ticks >= 3 && !server.requests().empty(); }));
    EXPECT_TRUE(detection.running());
    // The refused start leaves no trace: busy gets no second true, and the server has counted one
    // request at the end.
    EXPECT_FALSE(detection.start(config));
    EXPECT_EQ(busy, std::vector<bool>{true});
    EXPECT_TRUE(view.calls.isEmpty());

    server.release();
    ASSERT_TRUE(testing::runEventsUntil([this] { return !detection.running(); }));
    EXPECT_EQ(location, testing::placeEntries());
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(DetectLocation, CancelHangsUpAndLeavesEverythingAsItWas) {
    location = testing::placeEntries();
    server.neverAnswer();
    ASSERT_TRUE(detection.start(config));
    // Cancelling before the request has arrived would leave the server with nothing to see hung
    // up, so the test waits for it first.
    ASSERT_TRUE(testing::runEventsUntil([this] { return !server.requests().empty(); }));
    detection.cancel();

    // The state has changed by the time cancel() returns; no events are processed in between.
    EXPECT_FALSE(detection.running());
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    // The transfer is abandoned, not merely its result ignored: the server
    // sees the hang-up long before the 30-second deadline.
    EXPECT_TRUE(testing::runEventsUntil([this] { return server.hangUps() == 1; }));
    // One more round of the loop, so that an outcome still queued would be delivered now and show
    // up in the checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
    expectPlaceAndGridKept(testing::placeEntries());

    // The next press works as ever.
    server.answer(200, testing::placeReply());
    detect();
    EXPECT_EQ(view.row(1)[1], u"Kuwait");
}

TEST_F(DetectLocation, ADetectionThatGoesMidRequestEndsItsRequestQuietly) {
    server.neverAnswer();
    {
        // The inner scope destroys this detection while its request is still open, as the server
        // never answers.
        GeoDetection leaving(client, view, messages, location);
        leaving.busyChanged = detection.busyChanged;
        ASSERT_TRUE(leaving.start(config));
        ASSERT_TRUE(testing::runEventsUntil([this] { return !server.requests().empty(); }));
    }
    EXPECT_TRUE(testing::runEventsUntil([this] { return server.hangUps() == 1; }));
    QCoreApplication::processEvents();
    // No false follows the true: a detection that is being destroyed no longer calls busyChanged.
    EXPECT_EQ(busy, std::vector<bool>{true});
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(DetectLocation, WithoutAKeyNothingIsSentAndTheMessageSaysWhereTheKeyGoes) {
    config.accessKey.clear();
    server.answer(200, testing::placeReply());
    detect();

    EXPECT_EQ(messages.shown,
              QStringList(u"Location detection needs an access key for the IP-geolocation "
                          "service, and none is set.\nPut in the file "
                          "/home/user/.config/Orvanta/Orvanta.conf, in the section "
                          "[geolocation], the line accessKey=<your key>, then press "
                          "\"Detect Location\" again."_s));
    EXPECT_TRUE(server.requests().empty());
    // As no request begins, busyChanged is not called at all, not even with a true and false pair.
    EXPECT_TRUE(busy.empty());
    EXPECT_TRUE(view.calls.isEmpty());
    expectPlaceAndGridKept(GeoLocation{});
}

} // namespace
} // namespace orvanta
