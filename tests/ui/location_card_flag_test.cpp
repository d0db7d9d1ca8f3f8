// The location card's flag: fetched after the fields are written, never
// holding the card up, abandoned when the card goes, drawn when it is one.

#include "location_card_fixture.h"

namespace orvanta::testing {
namespace {

// Each pass fills geo with kuwait() before arrange() runs, so the address that arrange() returns
// replaces the working one just before the card is shown.
TEST_F(LocationCardTest, AFlagRequestWithoutReplyIsReportedInPlainWordsAfterTheFieldsAreWritten) {
    const struct {
        const char* what;
        // Called inside the loop rather than while the table is built, so that the second case
        // silences flagHost and shortens the deadline only when its own turn comes.
        std::function<QString()> arrange; // gives the flag's address
        const char* message;              // how the message starts
    } cases[] = {
        {"nobody listening",
         [] { return u"http://127.0.0.1:%1/flags/xx.svg"_s.arg(LoopbackServer::closedPort()); },
         "The country flag could not be loaded: the service could not be reached. Check the "
         "internet connection.\n"},
        {"a host that never answers",
         [this] {
             flagHost.neverAnswer();
             // 300 ms ends the request long before the 10 seconds that show() is willing to wait,
             // so a deadline that is ignored fails in the wait itself.
             card.setFlagDeadline(300ms);
             return flagHost.url() + u"/flags/xx.svg"_s;
         },
         "The country flag could not be loaded: the service did not answer in time.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder lives as long as the fixture. Without clearing both lists the second pass
        // would count the first one's message too, and the size check would fail.
        messages.shown.clear();
        messages.ipWhenShown.clear();
        geo = kuwait();
        const QString deadFlag = c.arrange();
        geo[geo::countryFlag] = deadFlag;
        showAgain();

        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.shown[0].startsWith(QString::fromUtf8(c.message)))
            << messages.shown[0].toStdString();
        EXPECT_TRUE(messages.shown[0].endsWith(u" ("_s + deadFlag + u")"_s))
            << messages.shown[0].toStdString();
        // The IP is copied at the moment the message comes. An empty string here would mean that
        // the card reported the flag before it had written its fields.
        EXPECT_EQ(messages.ipWhenShown, QStringList(u"37.231.0.1"_s));
        EXPECT_EQ(card.eCountryName->text(), u"Kuwait"_s);
        EXPECT_EQ(card.eLangNative->text(), u"العربية"_s);
        EXPECT_EQ(card.eCountryFlagEmojiUnicode->text(), u"U+1F1F0 U+1F1FC"_s);
        EXPECT_EQ(card.eTimeZone->text(), u"3"_s);
        EXPECT_FALSE(card.cbIs_Eu->isChecked());
        EXPECT_TRUE(card.iCountryFlag->pixmap().isNull());
    }
}

TEST_F(LocationCardTest, TheCardIsOnScreenWithItsFieldsBeforeASlowFlagArrives) {
    geo = kuwait();
    flagHost.answer(200, halvesSvg, "image/svg+xml");
    flagHost.hold();
    card.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&card));
    // Once the server has the request and holds its answer, the checks below run in the middle of
    // the fetch. Without this wait an empty picture could just mean that nothing had been asked
    // for yet.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !flagHost.requests().empty(); }, 10000));
    EXPECT_EQ(card.eCountryName->text(), u"Kuwait"_s);
    EXPECT_EQ(card.eTimeZone->text(), u"3"_s);
    EXPECT_TRUE(card.fetchingFlag());
    EXPECT_TRUE(card.iCountryFlag->pixmap().isNull());

    flagHost.release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !card.fetchingFlag(); }, 10000));
    EXPECT_EQ(flagPixel(card, {1, 1}), QColor(Qt::red));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LocationCardTest, HidingOrShowingTheCardAgainAbandonsAFlagStillOnItsWay) {
    geo = kuwait();
    flagHost.answer(200, halvesSvg, "image/svg+xml");
    flagHost.hold();
    card.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flagHost.requests().size() == 1; }, 10000));
    // The card drops the fetch within hide() itself, so fetchingFlag() is checked without waiting.
    // The server notices the closed connection later, through its own socket, hence the wait for
    // hangUps().
    card.hide();
    EXPECT_FALSE(card.fetchingFlag());
    EXPECT_TRUE(QTest::qWaitFor([this] { return flagHost.hangUps() == 1; }, 5000));

    card.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flagHost.requests().size() == 2; }, 10000));
    // Hiding and showing with no event processing between them must still drop the second request
    // and start a third. The counts then read three requests and two hang-ups, with only the third
    // left to receive the released answer.
    card.hide();
    card.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return flagHost.hangUps() == 2; }, 5000));

    flagHost.release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !card.fetchingFlag(); }, 10000));
    EXPECT_EQ(flagHost.requests().size(), 3u);
    EXPECT_EQ(flagPixel(card, {1, 1}), QColor(Qt::red));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LocationCardTest, AFlagThatArrivesIsDrawnAndAnyOtherAnswerLeavesThePictureEmpty) {
    geo = kuwait();
    flagHost.answer(200, halvesSvg, "image/svg+xml");
    show();
    EXPECT_EQ(lastRequestLine(), "GET /flags/kw.svg HTTP/1.1");
    ASSERT_FALSE(card.iCountryFlag->pixmap().isNull());
    // The picture is twice as wide as high, yet must fill 90 by 81, so its proportions are not
    // kept. Red then covers x below 45 and green the rest, which puts 1, 1 in red and 88, 79 in
    // green.
    EXPECT_EQ(card.iCountryFlag->pixmap().deviceIndependentSize(), QSizeF(90, 81));
    EXPECT_EQ(flagPixel(card, {1, 1}), QColor(Qt::red));
    EXPECT_EQ(flagPixel(card, {88, 79}), QColor(Qt::green));

    const struct {
        const char* what;
        int status;
        QByteArray body;
        // When true, the address points at a closed port instead of flagHost, so the status and
        // body of that row are never served.
        bool dead;
    } failures[] = {
        {"not found", 404, "<html>not found</html>", false},
        {"server error", 500, halvesSvg, false},
        {"no picture", 200, "just text", false},
        {"empty body", 200, "", false},
        {"no reply", 200, halvesSvg, true},
    };
    // The server error carries a good picture, so its status alone must rule it out. The text and
    // the empty body come with status 200 and an SVG content type, so there the content must
    // decide.
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        // Each time first a flag that arrives, then a second detection, of
        // Qatar, whose flag does not.
        geo = kuwait();
        flagHost.answer(200, halvesSvg, "image/svg+xml");
        showAgain();
        // The label has to hold a picture before the failing fetch. Otherwise the null check
        // further down would pass even if an old flag were left standing.
        ASSERT_FALSE(card.iCountryFlag->pixmap().isNull());
        messages.shown.clear();

        geo[geo::countryName] = u"Qatar"_s;
        const QString host =
            f.dead ? u"http://127.0.0.1:%1"_s.arg(LoopbackServer::closedPort()) : flagHost.url();
        geo[geo::countryFlag] = host + u"/flags/qa.svg"_s;
        flagHost.answer(f.status, f.body, "image/svg+xml");
        showAgain();
        EXPECT_EQ(card.eCountryName->text(), u"Qatar"_s);
        EXPECT_TRUE(card.iCountryFlag->pixmap().isNull());
        // Only a request that gets no reply is reported. An answer that holds no usable flag,
        // whatever its status, leaves the picture empty in silence.
        EXPECT_EQ(messages.shown.size(), f.dead ? 1 : 0);
    }

    // A PNG or JPEG flag does as well as an SVG one.
    geo[geo::countryFlag] = flagHost.url() + u"/flags/kw.png"_s;
    flagHost.answer(200, bluePng(), "image/png");
    showAgain();
    EXPECT_EQ(flagPixel(card, {0, 0}), QColor(Qt::blue));
}

TEST_F(LocationCardTest, WithoutAWebAddressForTheFlagTheConfiguredOneIsFetched) {
    const struct {
        // HOST is replaced by flagHost.url() in the loop, because the server's address is known
        // only at run time. The other entries contain no HOST and go in unchanged.
        const char* entry;
        QByteArray requestLine;
    } cases[] = {
        {"0", "GET /configured/kw.svg HTTP/1.1"},
        {"(empty)", "GET /configured/kw.svg HTTP/1.1"},
        {"/flags/de.svg", "GET /configured/kw.svg HTTP/1.1"},
        {"HOST/flags/de.svg", "GET /flags/de.svg HTTP/1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        geo = kuwait();
        geo[geo::countryFlag] = QString::fromUtf8(c.entry).replace(u"HOST"_s, flagHost.url());
        showAgain();
        EXPECT_EQ(lastRequestLine(), c.requestLine);
    }
    // SetUp() left flagHost answering 404, so no case yields a picture. The request line is the
    // evidence here, and falling back to the configured address is not reported.
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace
} // namespace orvanta::testing
