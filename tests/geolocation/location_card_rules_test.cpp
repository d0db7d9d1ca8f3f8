/*
 * Checks three rules with tables of cases: reading an entry's text as a boolean and reporting text
 * that is none, choosing between the reply's flag address and the configured one, and taking a
 * picture from an HTTP reply. No server is needed, and messages are recorded by a fake so that
 * their exact text can be compared.
 */
#include "geolocation/location_card_rules.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include "geolocation/geo_texts.h"
#include "geolocation/http_client.h"
#include "support/fake_views.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

TEST(IsEuFromText, NumbersAndWordsAreBooleansAnythingElseIsAnError) {
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char* text;
        const QLocale& locale;
        std::optional<bool> value;
    };
    // A number is true unless it is zero, so -1 is true. The locale decides what a number is:
    // German reads 0,5 as a half, hence true, but rejects 0.5.
    const Case cases[] = {
        {"True", english, true},     {"false", english, false}, {"TRUE", english, true},
        {"0", english, false},       {"1", english, true},      {"-1", english, true},
        {"0.0", english, false},     {"0,5", german, true},     {"0.5", german, std::nullopt},
        {"(empty)", english, std::nullopt}, {"", english, std::nullopt},
        {"yes", english, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // New for each case, so an accepted text must leave it empty and a rejected one must leave
        // exactly one message.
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
    // "0" is what an entry holds when no value reached it, and "(empty)" what a null becomes. An
    // address of the reply needs http or https in either letter case and a host, which the last
    // one lacks.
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

TEST(FlagPicture, IsTheBodyOfAStatus200ReplyOnly) {
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    // 203 is a success status too, yet gives no picture: the rule is 200 exactly, not the whole
    // 2xx range.
    for (const long status : {200L, 203L, 404L, 500L}) {
        SCOPED_TRACE(status);
        HttpReply reply;
        reply.status = status;
        reply.body = svg;
        EXPECT_EQ(flagPicture(reply), status == 200 ? svg : QByteArray());
    }
}

}  // namespace
}  // namespace orvanta
