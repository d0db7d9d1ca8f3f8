// What a reply of the detection does to the settings window and the location
// card's table, and how each kind of fault is told.

#include "detect_location_fixture.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::DetectLocation;
using testing::key;

TEST_F(DetectLocation, OneLanguageFillsEveryEntryTheGridRowAndShowsTheSwitch) {
    // Starts hidden, unlike the fake's default, so that the visible switch at the end can only
    // come from the reply.
    view.switchVisible = false;
    server.answer(200, testing::placeReply());
    detect();

    EXPECT_EQ(location, testing::placeEntries());
    // The order matters here: the switch is hidden before anything is written and shown again only
    // once the row and the zones are in place. The row's elevation is missing from the list
    // because the fake records it separately.
    EXPECT_EQ(view.calls, QStringList({"hide", "rows 3", "cell 1,0", "cell 1,1", "cell 1,2",
                                       "cell 1,3", "cell 1,4", "zone 1", "zone text", "show"}));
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
    // The request is compared line by line, so the header lines must match in full, including the
    // case of their names.
    const QStringList lines = QString::fromLatin1(requests[0]).split(u"\r\n"_s);
    EXPECT_EQ(lines[0], u"GET /check?access_key="_s + key + u"&format=1 HTTP/1.1"_s);
    EXPECT_TRUE(lines.contains(u"User-Agent: Orvanta/1.3.1.97"_s)) << requests[0].toStdString();
    EXPECT_TRUE(lines.contains(u"Content-Type: application/json"_s)) << requests[0].toStdString();
}

TEST_F(DetectLocation, TheTimeZoneEntryFollowsTheRoundBox) {
    view.round = false;
    server.answer(200, testing::placeReply());
    detect();
    // The zone is worked out from the longitude at 15 degrees an hour: 48.130278 / 15 is
    // 3.2086852. With the box ticked the same place gives 3.
    EXPECT_EQ(location[geo::timeZone], u"3.2086852");
}

// Entries are filled in the order in which values are read, not by name. With an empty language
// list three values are missing, so what normally stands at 17 lands at 14.
TEST_F(DetectLocation, NoLanguageShiftsTheLaterValuesUp) {
    server.answer(200, testing::placeReply("[]"));
    detect();

    const GeoLocation one = testing::placeEntries();
    EXPECT_EQ(location[14], one[17]);  // the flag address in the language code entry
    EXPECT_EQ(location[18], u"False");
    // Entries 19 to 21 are the three left over by the shift. They hold the 0 that the entries are
    // reset to before reading.
    EXPECT_EQ(location[19], u"0");
    EXPECT_EQ(location[20], u"0");
    EXPECT_EQ(location[21], u"0");
    // The time zone of 3 hours is not part of the shift: it is worked out from the longitude
    // rather than read in sequence.
    EXPECT_EQ(location[22], u"3");
    EXPECT_TRUE(view.switchVisible);
}

TEST_F(DetectLocation, SeveralLanguagesKeepEveryLaterEntryInPlace) {
    // The result equals that of a reply with one language, so a second language takes up no
    // entries of its own. If it did, the values after the list would move down by three.
    server.answer(200, testing::placeReply(R"([
        {"code": "ar", "name": "Arabic", "native": "العربية"},
        {"code": "en", "name": "English", "native": "English"}])"));
    detect();
    EXPECT_EQ(location, testing::placeEntries());
}

// A position needs both values present, not blank and at the top level of the reply. The check
// comes before any change, so not even the switch is hidden.
TEST_F(DetectLocation, AReplyWithoutAPositionIsShownAsSuchAndChangesNothing) {
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"only four values", R"({"ip": "1.2.3.4", "type": "ipv4", "continent_code": "EU",
                                 "continent_name": "Europe"})"},
        {"an empty longitude", testing::placeReply().replace("48.130278", R"("")")},
        {"a blank latitude", testing::placeReply().replace("29.0825", R"(" ")")},
        {"a null latitude", testing::placeReply().replace("29.0825", "null")},
        {"no longitude", testing::placeReply().replace(R"("longitude": 48.130278,)", "")},
        {"the position only inside another object",
         R"({"ip": "1.2.3.4", "location": {"latitude": 29.0825, "longitude": 48.130278}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        location = testing::placeEntries();
        // Assigned in place: the detection was built with this very object and goes on using it.
        view = testing::FakeGeoView();
        messages.shown.clear();
        server.answer(200, c.body);
        detect();

        // One message and no other: a missing position is not reported as a JSON error.
        EXPECT_EQ(messages.shown, QStringList(texts::noPosition));
        EXPECT_TRUE(view.calls.isEmpty()) << view.calls.join(u' ').toStdString();
        EXPECT_TRUE(view.switchVisible);
        expectPlaceAndGridKept(testing::placeEntries());
    }
}

// Coordinates of 0 are a real point, on the equator and the prime meridian. They must not be taken
// for missing, although 0 is also what unfilled entries hold.
TEST_F(DetectLocation, APositionGivenAsTextOrZeroIsAPosition) {
    for (const auto& [latitude, longitude] :
         {std::pair{R"("29.0825")", R"("48.130278")"}, std::pair{"0", "0"}}) {
        SCOPED_TRACE(latitude);
        messages.shown.clear();
        server.answer(200, testing::placeReply().replace("29.0825", latitude)
                               .replace("48.130278", longitude));
        detect();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
        // The grid shows the value without the quotes it has in the JSON text, so they are
        // stripped from the expected text as well.
        EXPECT_EQ(view.row(1)[3], QString::fromUtf8(latitude).remove(u'"'));
        EXPECT_TRUE(view.switchVisible);
    }
}

TEST_F(DetectLocation, NullTakesItsPlaceAndReachesTheGrid) {
    // The city and the zip code become null. Each still uses up its entry, with the text (empty),
    // so the latitude after them stays where it belongs; skipping them would shift it as a missing
    // language does.
    server.answer(200, testing::placeReply().replace(R"("Al Fahahil")", "null")
                           .replace(R"("64000")", "null"));
    detect();
    EXPECT_EQ(location[geo::city], u"(empty)");
    EXPECT_EQ(location[9], u"(empty)");
    EXPECT_EQ(location[geo::latitude], u"29.0825");
    EXPECT_EQ(view.row(1)[2], u"(empty)");
}

TEST_F(DetectLocation, NumbersTakeTheUsersDecimalSeparator) {
    server.answer(200, testing::placeReply());
    detect(QLocale(QLocale::German, QLocale::Germany));
    // The entries are texts for display, so the decimal comma of the German locale is what is
    // stored, and the grid row gets the same text.
    EXPECT_EQ(location[geo::latitude], u"29,0825");
    EXPECT_EQ(location[geo::longitude], u"48,130278");
    // 48.130278 / 15 is 3.2, rounded to 3. The decimal comma in the longitude's text does not
    // disturb the calculation.
    EXPECT_EQ(location[geo::timeZone], u"3");
    EXPECT_EQ(view.row(1)[3], u"29,0825");
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

// The detected place takes the zone of the nearest known place, as its grid
// row and as the settings' zone; with none near, the row has none and the
// settings keep theirs.
TEST_F(DetectLocation, TheNearestKnownPlaceGivesTheZone) {
    const struct {
        QLocale locale;
        // The value with quotes arrives as a JSON text and keeps its decimal point under a German
        // locale, so the lookup has to cope with both separators.
        QByteArray latitude;  // as the reply gives it
        QString zoneNearby;
        QString zoneAfter;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "29.0825", u"Asia/Kuwait"_s,
         u"Asia/Kuwait"_s},
        {QLocale(QLocale::German, QLocale::Germany), "29.0825", u"Asia/Kuwait"_s,
         u"Asia/Kuwait"_s},
        {QLocale(QLocale::German, QLocale::Germany), R"("29.0825")", u"Asia/Kuwait"_s,
         u"Asia/Kuwait"_s},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "29.0825", QString(),
         u"Europe/Oslo"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.latitude.toStdString());
        testing::FakeGeoView fresh;
        fresh.zoneNearby = c.zoneNearby;
        // Applies the reply directly, without a server or a running detection, as only its effect
        // on the view is of interest here.
        applyGeoReply({200, testing::placeReply().replace("29.0825", c.latitude),
                                  u"application/json"_s},
                                 fresh, messages, location, c.locale);
        // One lookup for each reply, with the same numbers whatever the locale or the JSON type of
        // the latitude.
        EXPECT_EQ(fresh.zoneLookups, (QList<std::pair<double, double>>{{29.0825, 48.130278}}));
        // Row 1 is written even when no zone is near: it then gets the empty text, so a zone from
        // an earlier place does not stay on the row.
        EXPECT_EQ(fresh.rowZones, (std::map<int, QString>{{1, c.zoneNearby}}));
        // In the last case this is the zone the fake starts with, which shows that an empty result
        // is not passed on to the settings.
        EXPECT_EQ(fresh.zone, c.zoneAfter);
        EXPECT_TRUE(fresh.switchVisible);
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

// The detected place's grid row carries the elevation world.db gives a place
// of its name and country near its point, which a double click then adopts;
// a place world.db does not know carries none.
TEST_F(DetectLocation, AKnownPlaceGivesTheRowItsElevation) {
    testing::FakeGeoView known;
    // Replaces the fake's whole table, so this is the one place it knows.
    known.knownElevations = {{u"Al Fahahil, Kuwait"_s, 12}};
    applyGeoReply({200, testing::placeReply(), u"application/json"_s}, known, messages, location,
                  QLocale::c());
    EXPECT_EQ(known.elevationLookups, QStringList{u"Al Fahahil, Kuwait"_s});
    EXPECT_EQ(known.rowElevations, (std::map<int, std::optional<int>>{{1, 12}}));

    testing::FakeGeoView unknown;
    applyGeoReply({200, testing::placeReply(), u"application/json"_s}, unknown, messages, location,
                  QLocale::c());
    // The row is told that there is no elevation rather than being left alone; otherwise the
    // height of an earlier place could remain on it.
    EXPECT_EQ(unknown.rowElevations, (std::map<int, std::optional<int>>{{1, std::nullopt}}));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

// The second reply is shorter than the first. Without a reset, the entries it does not reach would
// still describe Kuwait.
TEST_F(DetectLocation, ASecondDetectionStartsAgainFromZero) {
    server.answer(200, testing::placeReply());
    detect();
    // A place without the nested location object.
    server.answer(200, R"({"ip": "5.6.7.8", "type": "ipv4", "continent_code": "EU",
                          "continent_name": "Europe", "country_code": "PL",
                          "country_name": "Poland", "region_code": "14", "region_name": "Mazovia",
                          "city": "Warsaw", "zip": "00-001", "latitude": 52.2297,
                          "longitude": 21.0122})");
    detect();

    EXPECT_EQ(location[0], u"5.6.7.8");
    EXPECT_EQ(location[geo::countryCode], u"PL");
    // The twelve values of the second reply fill entries 0 to 11, from the ip to the longitude.
    // From 12 up to the time zone nothing was read, so the reset value remains.
    for (std::size_t i = 12; i < geo::timeZone; ++i) {
        EXPECT_EQ(location[i], u"0") << i;
    }
    // 21.0122 / 15 is 1.4, which rounds to 1.
    EXPECT_EQ(location[geo::timeZone], u"1");
    EXPECT_EQ(view.row(1), QStringList({"PL", "Poland", "Warsaw", "52.2297", "21.0122"}));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(DetectLocation, AnHtmlPageIsAJsonErrorThatResetsTheEntries) {
    // Starts with a filled place, so that the zeros at the end must come from the reset and not
    // from an empty start.
    location = testing::placeEntries();
    server.answer(200, "<!DOCTYPE html><html><body>Gateway busy</body></html>", "text/html");
    detect();

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(texts::jsonError + u"parse error at line 1"_s)) <<
        messages.shown[0].toStdString();
    // The message closes with the HTTP status on a line of its own. Here it is 200: the transfer
    // worked and only the content was wrong.
    EXPECT_TRUE(messages.shown[0].endsWith(u"\n200"_s)) << messages.shown[0].toStdString();
    // The switch is hidden before the parsing and not shown again, as the earlier place is gone
    // from the entries. The grid keeps its rows.
    EXPECT_EQ(view.calls, QStringList({"hide"}));
    EXPECT_FALSE(view.switchVisible);
    expectPlaceAndGridKept(testing::filled("0"));
}

TEST_F(DetectLocation, ATruncatedReplyKeepsWhatWasReadBeforeTheFault) {
    // The text breaks off inside the third value. The two complete values are kept, while the
    // unfinished "E" is dropped and its entry stays 0.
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
    // The body is valid JSON with an ip, yet nothing of it reaches the entries: the status alone
    // decides. Unlike a JSON error, this leaves the last place standing and shows no message.
    server.answer(404, R"({"ip": "1.2.3.4"})");
    detect();

    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(view.calls, QStringList({"hide"}));
    expectPlaceAndGridKept(testing::placeEntries());
}

TEST_F(DetectLocation, TheServicesRefusalIsShownAndTheLastPlaceKept) {
    location = testing::placeEntries();
    view.switchVisible = true;
    // The refusal comes with status 200, so it can only be told from a place by the content of the
    // body.
    server.answer(200, R"({"success": false, "error": {"code": 101, "type": "invalid_access_key",
                          "info": "You have not supplied a valid API Access Key."}})");
    detect();

    EXPECT_EQ(messages.shown,
              QStringList(u"Location detection failed: the service refused the request "
                          "(code 101).\nYou have not supplied a valid API Access Key."_s));
    // Not even the card switch changes: the earlier place is still current.
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_TRUE(view.switchVisible);
    expectPlaceAndGridKept(testing::placeEntries());
}

// Code 105 gets the service's own text and, beyond that, the setting that switches to plain http,
// with the place where it is written.
TEST_F(DetectLocation, APlanWithoutHttpsIsToldHowToUsePlainHttp) {
    server.answer(200, R"({"success": false, "error": {"code": 105,
                          "type": "https_access_restricted",
                          "info": "Access Restricted - Your current Subscription Plan does not support HTTPS Encryption."}})");
    detect();

    ASSERT_EQ(messages.shown.size(), 1);
    const QString& shown = messages.shown[0];
    EXPECT_TRUE(shown.startsWith(u"Location detection failed: the service refused the request "
                                 "(code 105).\nAccess Restricted"_s))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"in the file /home/user/.config/Orvanta/Orvanta.conf, in the "
                               "section [geolocation], the line serviceUrl="_s +
                               server.url()))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(key));
    expectPlaceAndGridKept(GeoLocation{});
}

TEST_F(DetectLocation, DeepNestingIsAJsonError) {
    // A body of 200000 opening brackets goes far beyond maxReplyDepth. The reader reports the
    // depth limit instead of a parse error at the end of the text.
    server.answer(200, QByteArray(200000, '['));
    detect();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0],
              texts::jsonError + texts::nestingTooDeep.arg(maxReplyDepth) + u"\n200"_s);
    // As with other JSON errors, the switch has been hidden by then and stays so.
    EXPECT_FALSE(view.switchVisible);
}

TEST_F(DetectLocation, AnOversizedReplyIsRefusedWithoutTouchingAnything) {
    // With Content-Length the size is known before the body arrives. Without it the excess only
    // shows while the bytes come in, so both ways need a case, and both must give the same
    // message.
    for (const bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "with Content-Length" : "without Content-Length");
        messages.shown.clear();
        // 10 MiB, or 10485760 bytes.
        server.flood(10 * 1024 * 1024, declared);
        detect();

        EXPECT_EQ(messages.shown,
                  QStringList(u"Location detection failed: the reply was far larger than "
                              "expected.\n"_s +
                              texts::replyTooLarge.arg(maxGeoReplyBytes) + u" ("_s +
                              server.url() + u"/check)"_s));
        // The reply is turned down as a failed request, before it could be applied. So the switch
        // is not hidden, in contrast to a reply that arrives whole but cannot be parsed.
        EXPECT_TRUE(view.calls.isEmpty());
        EXPECT_TRUE(view.switchVisible);
        expectPlaceAndGridKept(GeoLocation{});
    }
}

}  // namespace
}  // namespace orvanta
