#include "geolocation/location_card_rules.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include "geolocation/geo_texts.h"
#include "geolocation/nhttpc.h"
#include "loopback_server.h"
#include "support/fake_views.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TEST(IsEuFromText, NumbersAndWordsAreBooleansAnythingElseIsAnError) {
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char* text;
        const QLocale& locale;
        std::optional<bool> value;
    };
    const Case cases[] = {
        {"True", english, true},     {"false", english, false}, {"TRUE", english, true},
        {"0", english, false},       {"1", english, true},      {"-1", english, true},
        {"0.0", english, false},     {"0,5", german, true},     {"0.5", german, std::nullopt},
        {"(empty)", english, std::nullopt}, {"", english, std::nullopt},
        {"yes", english, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing::RecordingMessages messages;
        EXPECT_EQ(isEuFromText(QString::fromUtf8(c.text), messages, c.locale), c.value);
        if (c.value) {
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            EXPECT_EQ(messages.shown,
                      QStringList(u"'%1' is not a valid boolean value"_s.arg(
                          QString::fromUtf8(c.text))));
        }
    }
}

TEST(FlagAddress, TakesTheRepliesWebAddressElseTheConfiguredOne) {
    const GeoConfig config;
    const std::pair<const char*, bool> cases[] = {
        {"https://assets.ipstack.com/flags/de.svg", true},
        {"http://assets.ipstack.com/flags/de.svg", true},
        {"HTTPS://assets.ipstack.com/flags/de.svg", true},
        {"0", false},
        {"(empty)", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"ftp://assets.ipstack.com/flags/de.svg", false},
        {"https:///no-host.svg", false},
    };
    for (const auto& [entry, own] : cases) {
        SCOPED_TRACE(entry);
        GeoLocation location;
        location[geo::countryFlag] = QString::fromUtf8(entry);
        EXPECT_EQ(flagAddress(location, config), own ? location[geo::countryFlag] : config.flagUrl);
    }
}

TEST(FetchFlag, GivesThePictureOnlyForStatus200AndRefusesAHugeOne) {
    qputenv("no_proxy", "127.0.0.1");
    testing::LoopbackServer server;
    NHTTPC client(2s, 2s);
    const QString url = server.url() + u"/flags/kw.svg"_s;
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";

    server.answer(200, svg, "image/svg+xml");
    EXPECT_EQ(fetchFlag(client, url), svg);

    server.answer(404, "<html>not found</html>", "text/html");
    EXPECT_TRUE(fetchFlag(client, url).isEmpty());

    server.flood(2 * maxFlagBytes, false);
    try {
        fetchFlag(client, url);
        ADD_FAILURE() << "no error";
    } catch (const HttpError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  texts::replyTooLarge.arg(maxFlagBytes) + u" ("_s + url + u")"_s);
    }
}

}  // namespace
}  // namespace orvanta
