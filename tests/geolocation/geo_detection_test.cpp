#include "geolocation/geo_detection.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include "fake_geo_view.h"
#include "geo_reply_fixture.h"
#include "geolocation/geo_reply_reader.h"
#include "geolocation/geo_texts.h"
#include "loopback_server.h"
#include "settings/texts.h"
#include "support/fake_views.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

const QString key = u"0123456789abcdef0123456789abcdef"_s;

// "Detect Location" against a server of our own on 127.0.0.1.
class DetectLocation : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("no_proxy", "127.0.0.1");  // loopback only, whatever the machine says
        config.accessKey = key;
        config.serviceUrl = server.url();
    }

    void detect(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedKingdom)) {
        detectLocation(config, client, view, messages, location, locale);
    }

    // Nothing of the window nor the last place changed; only `calls` tells
    // whether the switch was hidden.
    void expectPlaceAndGridKept(const GeoLocation& before) const {
        const testing::FakeGeoView untouched;
        EXPECT_EQ(location, before);
        EXPECT_EQ(view.rowCount, untouched.rowCount);
        EXPECT_EQ(view.cells, untouched.cells);
    }

    testing::LoopbackServer server;
    GeoConfig config;
    NHTTPC client{2s, 2s};
    testing::FakeGeoView view;
    testing::RecordingMessages messages;
    GeoLocation location;  // empty, as at program start
};

TEST_F(DetectLocation, OneLanguageFillsEveryEntryTheGridRowAndShowsTheSwitch) {
    view.switchVisible = false;
    server.answer(200, testing::placeReply());
    detect();

    EXPECT_EQ(location, testing::placeEntries());
    EXPECT_EQ(view.calls, QStringList({"hide", "rows 3", "cell 1,0", "cell 1,1", "cell 1,2",
                                       "cell 1,3", "cell 1,4", "show"}));
    EXPECT_EQ(view.row(1), QStringList({"KW", "Kuwait", "Al Fahahil", "29.0825", "48.130278"}));
    EXPECT_EQ(view.cells.at({2, 2}), u"Jeddah");  // no other row is written
    EXPECT_TRUE(view.switchVisible);
    EXPECT_EQ(view.switchHint, texts::showLocationCard);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

TEST_F(DetectLocation, SendsTheKeyTheUserAgentAndTheContentType) {
    server.answer(200, testing::placeReply());
    detect();

    const std::vector<QByteArray> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const QStringList lines = QString::fromLatin1(requests[0]).split(u"\r\n"_s);
    EXPECT_EQ(lines[0], u"GET /check?access_key="_s + key + u"&format=1 HTTP/1.1"_s);
    EXPECT_TRUE(lines.contains(u"User-Agent: Orvanta/1.3.1.97"_s)) << requests[0].toStdString();
    EXPECT_TRUE(lines.contains(u"Content-Type: application/json"_s)) << requests[0].toStdString();
}

TEST_F(DetectLocation, TheTimeZoneEntryFollowsTheRoundBox) {
    view.round = false;
    server.answer(200, testing::placeReply());
    detect();
    EXPECT_EQ(location[geo::timeZone], u"3.2086852");
}

TEST_F(DetectLocation, NoLanguageShiftsTheLaterValuesUp) {
    server.answer(200, testing::placeReply("[]"));
    detect();

    const GeoLocation one = testing::placeEntries();
    EXPECT_EQ(location[14], one[17]);  // the flag address in the language code entry
    EXPECT_EQ(location[18], u"False");
    EXPECT_EQ(location[19], u"0");
    EXPECT_EQ(location[20], u"0");
    EXPECT_EQ(location[21], u"0");
    EXPECT_EQ(location[22], u"3");
    EXPECT_TRUE(view.switchVisible);
}

TEST_F(DetectLocation, SeveralLanguagesKeepEveryLaterEntryInPlace) {
    server.answer(200, testing::placeReply(R"([
        {"code": "ar", "name": "Arabic", "native": "العربية"},
        {"code": "en", "name": "English", "native": "English"}])"));
    detect();
    EXPECT_EQ(location, testing::placeEntries());
}

TEST_F(DetectLocation, FourValuesLeaveZerosInTheRestAndInTheGrid) {
    server.answer(200, R"({"ip": "1.2.3.4", "type": "ipv4", "continent_code": "EU",
                          "continent_name": "Europe"})");
    detect();

    GeoLocation expected = testing::filled("0");
    expected[0] = u"1.2.3.4"_s;
    expected[1] = u"ipv4"_s;
    expected[2] = u"EU"_s;
    expected[3] = u"Europe"_s;
    EXPECT_EQ(location, expected);  // entry 22 is the zone of longitude "0"
    EXPECT_EQ(view.row(1), QStringList({"0", "0", "0", "0", "0"}));
    EXPECT_TRUE(view.switchVisible);
}

TEST_F(DetectLocation, NullTakesItsPlaceAndReachesTheGrid) {
    server.answer(200, testing::placeReply().replace(R"("Al Fahahil")", "null")
                           .replace(R"("64000")", "null"));
    detect();
    EXPECT_EQ(location[geo::city], u"(empty)");
    EXPECT_EQ(location[9], u"(empty)");
    EXPECT_EQ(location[geo::latitude], u"29.0825");
    EXPECT_EQ(view.row(1)[2], u"(empty)");
}

TEST_F(DetectLocation, AnEmptyLongitudeKeepsTheGridCellAndTheZoneEntry) {
    server.answer(200, testing::placeReply().replace("48.130278", R"("")"));
    detect();
    EXPECT_EQ(location[geo::longitude], u"");
    EXPECT_EQ(location[geo::timeZone], u"0");
    EXPECT_EQ(view.row(1), QStringList({"KW", "Kuwait", "Al Fahahil", "29.0825", "39.826111"}));
    EXPECT_FALSE(view.calls.contains(u"cell 1,4"_s));
    EXPECT_TRUE(view.switchVisible);
}

TEST_F(DetectLocation, NumbersTakeTheUsersDecimalSeparator) {
    server.answer(200, testing::placeReply());
    detect(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(location[geo::latitude], u"29,0825");
    EXPECT_EQ(location[geo::longitude], u"48,130278");
    EXPECT_EQ(location[geo::timeZone], u"3");
    EXPECT_EQ(view.row(1)[3], u"29,0825");
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

TEST_F(DetectLocation, ASecondDetectionStartsAgainFromZero) {
    server.answer(200, testing::placeReply());
    detect();
    server.answer(200, R"({"ip": "5.6.7.8", "type": "ipv4", "continent_code": "EU",
                          "continent_name": "Europe", "country_code": "DE"})");
    detect();

    EXPECT_EQ(location[0], u"5.6.7.8");
    EXPECT_EQ(location[geo::countryCode], u"DE");
    for (std::size_t i = 5; i < location.size(); ++i) {
        EXPECT_EQ(location[i], u"0") << i;
    }
    EXPECT_EQ(view.row(1), QStringList({"DE", "0", "0", "0", "0"}));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(DetectLocation, AnHtmlPageIsAJsonErrorThatResetsTheEntries) {
    location = testing::placeEntries();
    server.answer(200, "<!DOCTYPE html><html><body>Gateway busy</body></html>", "text/html");
    detect();

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(texts::jsonError + u"parse error at line 1"_s)) <<
        messages.shown[0].toStdString();
    EXPECT_TRUE(messages.shown[0].endsWith(u"\n200"_s)) << messages.shown[0].toStdString();
    EXPECT_EQ(view.calls, QStringList({"hide"}));
    EXPECT_FALSE(view.switchVisible);
    expectPlaceAndGridKept(testing::filled("0"));
}

TEST_F(DetectLocation, ATruncatedReplyKeepsWhatWasReadBeforeTheFault) {
    server.answer(200, R"({"ip": "1.2.3.4", "type": "ipv4", "continent_code": "E)");
    detect();

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(texts::jsonError));
    GeoLocation expected = testing::filled("0");
    expected[0] = u"1.2.3.4"_s;
    expected[1] = u"ipv4"_s;
    expectPlaceAndGridKept(expected);
    EXPECT_FALSE(view.switchVisible);
}

TEST_F(DetectLocation, AnHttpErrorOnlyHidesTheSwitch) {
    location = testing::placeEntries();
    server.answer(404, R"({"ip": "1.2.3.4"})");
    detect();

    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(view.calls, QStringList({"hide"}));
    expectPlaceAndGridKept(testing::placeEntries());
}

TEST_F(DetectLocation, TheServicesRefusalIsShownAndTheLastPlaceKept) {
    location = testing::placeEntries();
    view.switchVisible = true;
    server.answer(200, R"({"success": false, "error": {"code": 101, "type": "invalid_access_key",
                          "info": "You have not supplied a valid API Access Key."}})");
    detect();

    EXPECT_EQ(messages.shown,
              QStringList(texts::serviceRefused.arg(
                  u"101"_s, u"You have not supplied a valid API Access Key."_s)));
    // Not even the card switch changes: the earlier place is still current.
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_TRUE(view.switchVisible);
    expectPlaceAndGridKept(testing::placeEntries());
}

TEST_F(DetectLocation, DeepNestingIsAJsonError) {
    server.answer(200, QByteArray(200000, '['));
    detect();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0],
              texts::jsonError + texts::nestingTooDeep.arg(maxReplyDepth) + u"\n200"_s);
    EXPECT_FALSE(view.switchVisible);
}

TEST_F(DetectLocation, AnOversizedReplyIsRefusedWithoutTouchingAnything) {
    for (const bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "with Content-Length" : "without Content-Length");
        messages.shown.clear();
        server.flood(10 * 1024 * 1024, declared);
        detect();

        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0],
                  texts::replyTooLarge.arg(maxGeoReplyBytes) + u" ("_s + server.url() +
                      u"/check)"_s);
        EXPECT_TRUE(view.calls.isEmpty());
        EXPECT_TRUE(view.switchVisible);
        expectPlaceAndGridKept(GeoLocation{});
    }
}

TEST_F(DetectLocation, NoReplyShowsTheClientsErrorWithoutTheKey) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"a server that never answers", [this] { server.neverAnswer(); }},
        {"nobody listening",
         [this] {
             config.serviceUrl =
                 u"http://127.0.0.1:%1"_s.arg(testing::LoopbackServer::closedPort());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        c.arrange();
        NHTTPC impatient(1s, 1s);
        detectLocation(config, impatient, view, messages, location, QLocale::c());

        ASSERT_EQ(messages.shown.size(), 1);
        const QString& shown = messages.shown[0];
        EXPECT_TRUE(shown.endsWith(u" ("_s + config.serviceUrl + u"/check)"_s))
            << shown.toStdString();
        EXPECT_GT(shown.size(), config.serviceUrl.size() + 10) << "no error text of its own";
        EXPECT_FALSE(shown.contains(key));
        EXPECT_FALSE(shown.contains(u"access_key"));
        EXPECT_TRUE(view.calls.isEmpty());
        EXPECT_TRUE(view.switchVisible);
        expectPlaceAndGridKept(GeoLocation{});
    }
}

TEST_F(DetectLocation, WithoutAKeyNothingIsSent) {
    config.accessKey.clear();
    server.answer(200, testing::placeReply());
    detect();

    EXPECT_EQ(messages.shown, QStringList(texts::noAccessKey));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(view.calls.isEmpty());
    expectPlaceAndGridKept(GeoLocation{});
}

}  // namespace
}  // namespace orvanta
