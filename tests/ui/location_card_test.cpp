#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <optional>

#include "geolocation/geo_reply_fixture.h"
#include "geolocation/loopback_server.h"
#include "geolocation/http_client.h"
#include "settings/messages.h"
#include "support/qt_printers.h"
#include "ui/location_card.h"

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The program opens its settings by organisation and application, which
// means the native format; the INI format is pointed there as well.
void useSettingsFolder(const QString& path) {
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, path);
        }
    }
}

// Refuses to write anywhere but a temporary folder: never the user's file.
bool setConfiguredFlagUrl(const QString& url) {
    QSettings settings(u"Orvanta"_s, u"Orvanta"_s);
    if (!settings.fileName().startsWith(QDir::tempPath() + u'/')) {
        ADD_FAILURE() << "settings outside the temporary folder: "
                      << settings.fileName().toStdString();
        return false;
    }
    settings.setValue(u"geolocation/flagUrl"_s, url);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Every test in this program that shows a location card makes it fetch a
// flag. Before each test the settings are pointed at a temporary folder, so
// that no test reads or writes the user's own, and the configured flag
// address there is a loopback server that answers 404, so that no test
// reaches the real flag host and a showing stays silent. A fixture may point
// the settings elsewhere; the next test starts in the sandbox again.
class FlagHostSandbox : public ::testing::EmptyTestEventListener {
public:
    static const QString& flagUrl() { return flagUrl_; }

private:
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        qputenv("no_proxy", "127.0.0.1");
        settingsDir_ = std::make_unique<QTemporaryDir>();
        server_ = std::make_unique<LoopbackServer>();
        server_->answer(404, "not found", "text/plain");
        flagUrl_ = server_->url() + u"/flags/kw.svg"_s;
        useSettingsFolder(settingsDir_->path());
        if (!settingsDir_->isValid() || !setConfiguredFlagUrl(flagUrl_)) {
            qFatal("No temporary settings for the window tests");
        }
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        useSettingsFolder(settingsDir_->path());
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        server_.reset();
        settingsDir_.reset();
    }

    static inline std::unique_ptr<QTemporaryDir> settingsDir_;
    static inline std::unique_ptr<LoopbackServer> server_;
    static inline QString flagUrl_;
};

[[maybe_unused]] const bool sandboxed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FlagHostSandbox);
    return true;
}();

// Keeps each message and what the card's IP field showed when it came.
struct CardMessages : Messages {
    const LocationCard* card = nullptr;
    QStringList shown;
    QStringList ipWhenShown;
    void show(const QString& text) override {
        shown << text;
        ipWhenShown << card->eIP->text();
    }
};

// Two halves, red and green, in a picture twice as wide as high: stretched to
// the control, red fills its top-left corner and green its bottom-right one.
const QByteArray halvesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1">
<rect width="1" height="1" fill="#ff0000"/><rect x="1" width="1" height="1" fill="#00ff00"/>
</svg>)";

QByteArray bluePng() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QColor flagPixel(const LocationCard& card, QPoint at) {
    return card.iCountryFlag->pixmap().toImage().pixelColor(at);
}

class LocationCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        flagHost.answer(404, "not found", "text/plain");
        ASSERT_TRUE(setConfiguredFlagUrl(flagHost.url() + u"/configured/kw.svg"_s));
        messages.card = &card;
    }
    void TearDown() override { setConfiguredFlagUrl(FlagHostSandbox::flagUrl()); }

    // A detection of Al Fahahil, Kuwait, whose flag lives on this test's host.
    GeoLocation kuwait() const {
        GeoLocation entries = placeEntries();
        entries[geo::countryFlag] = flagHost.url() + u"/flags/kw.svg"_s;
        return entries;
    }

    // Shows the card and waits until its flag request has ended.
    void show() {
        card.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !card.fetchingFlag(); }, 10000));
    }
    void showAgain() {
        card.hide();
        show();
    }

    QByteArray lastRequestLine() const {
        const auto requests = flagHost.requests();
        return requests.empty() ? QByteArray() : requests.back().split('\r').front();
    }

    LoopbackServer flagHost;
    HttpClient client{2s, 2s};
    GeoLocation geo{};
    CardMessages messages;
    LocationCard card{geo, client, messages};
};

TEST_F(LocationCardTest, LooksAsDrawn) {
    EXPECT_EQ(card.windowTitle(), u"Location Card"_s);
    EXPECT_EQ(card.size(), QSize(392, 428));
    EXPECT_EQ(card.minimumSize(), card.maximumSize());
    EXPECT_TRUE(card.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(card.windowFlags() & Qt::WindowMaximizeButtonHint);

    card.show();
    const QImage face = card.grab().toImage();
    const struct {
        QGroupBox* box;
        QRect place;
        QColor colour;
        QPoint bare;  // a point of the box that no control covers
    } boxes[] = {
        {card.gbMain, {3, 3, 260, 310}, QColor(166, 202, 240), {6, 306}},
        {card.gbLocation, {258, 3, 130, 310}, QColor(153, 180, 209), {125, 306}},
        {card.gbGraphics, {3, 315, 385, 110}, QColor(215, 228, 242), {6, 104}},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        EXPECT_EQ(b.box->geometry(), b.place);
        EXPECT_EQ(face.pixelColor(b.box->mapTo(&card, b.bare)), b.colour);
    }

    EXPECT_EQ(card.cbIs_Eu->parentWidget(), card.gbGraphics);
    // At 185 in Segoe UI; a wider stand-in font may move it left of that.
    EXPECT_LE(card.cbIs_Eu->x(), 185);
    EXPECT_GT(card.cbIs_Eu->x(), card.eCountryFlagEmojiUnicode->geometry().right());
    EXPECT_EQ(card.cbIs_Eu->y(), 78);
    EXPECT_EQ(card.cbIs_Eu->text(), u"Is it in Europe?"_s);
    EXPECT_FALSE(card.cbIs_Eu->isEnabled());
    EXPECT_EQ(card.cbIs_Eu->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(card.iCountryFlag->parentWidget(), card.gbGraphics);
    EXPECT_EQ(card.iCountryFlag->geometry(), QRect(288, 4, 90, 81));
    EXPECT_TRUE(card.iCountryFlag->pixmap().isNull());
    EXPECT_EQ(card.iCountryFlag->accessibleName(), u"Country Flag"_s);
    EXPECT_EQ(card.iCountryFlag->accessibleDescription(), u"Country Flag"_s);

    // The check box's caption is not cut off, and it stays clear of the flag.
    EXPECT_LE(card.cbIs_Eu->sizeHint().width(), card.cbIs_Eu->width());
    EXPECT_LE(card.cbIs_Eu->geometry().right(), card.iCountryFlag->x());

    // Hints stay off the screen.
    for (QWidget* w : card.findChildren<QWidget*>()) {
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
}

TEST_F(LocationCardTest, EachEditShowsItsEntryUnderItsCaption) {
    for (std::size_t i = 0; i < geo.size(); ++i) {
        geo[i] = u"entry %1"_s.arg(i);
    }
    geo[geo::isEu] = u"True"_s;
    card.show();

    const struct {
        QLineEdit* edit;
        QGroupBox* box;
        QRect place;
        const char* caption;
        const char* prompt;
        std::size_t entry;
    } fields[] = {
        // clang-format off
        {card.eIP, card.gbMain, {3, 33, 120, 23}, "IP:", "IP", 0},
        {card.eCountryName, card.gbMain, {129, 33, 120, 23}, "Country Name:", "Country Name", 5},
        {card.eType, card.gbMain, {3, 82, 120, 23}, "IP Type:", "IP Type", 1},
        {card.eRegionName, card.gbMain, {129, 82, 120, 23}, "Region Name:", "Region Name", 7},
        {card.eContinentCode, card.gbMain, {3, 131, 120, 23},
         "Continent Code:", "Continent Code", 2},
        {card.eCity, card.gbMain, {129, 131, 120, 23}, "City Name:", "City Name", 8},
        {card.eContinentName, card.gbMain, {3, 179, 120, 23},
         "Continent Name:", "Continent Name", 3},
        {card.eZip, card.gbMain, {129, 179, 120, 23}, "Zip:", "Zip", 9},
        {card.eCountryCode, card.gbMain, {3, 227, 120, 23}, "Country Code:", "Country Code", 4},
        {card.eLatitude, card.gbMain, {129, 227, 120, 23}, "Latitude:", "Latitude:", 10},
        {card.eRegion_Code, card.gbMain, {3, 275, 120, 23}, "Region Code:", "Region Code", 6},
        {card.eLongitude, card.gbMain, {129, 275, 120, 23}, "Longitude:", "Longitude", 11},
        {card.eGeonameID, card.gbLocation, {3, 33, 120, 23}, "Geoname ID:", "Geoname ID", 12},
        {card.eCapital, card.gbLocation, {3, 82, 120, 23}, "Capital:", "Capital", 13},
        {card.eLangCode, card.gbLocation, {3, 131, 120, 23}, "Language Code:", "Language Code", 14},
        {card.eLangName, card.gbLocation, {3, 179, 120, 23}, "Language Name:", "Language Name", 15},
        {card.eLangNative, card.gbLocation, {3, 227, 120, 23},
         "Language Native:", "Language Native", 16},
        {card.eCallingCode, card.gbLocation, {3, 275, 120, 23},
         "Calling Code:", "eCallingCode", 20},
        {card.eCountryFlagEmoji, card.gbGraphics, {3, 27, 170, 23},
         "Flag Emoji:", "Country Flag Emoji", 18},
        {card.eTimeZone, card.gbGraphics, {179, 27, 70, 23}, "Time Zone:", "Time Zone", 22},
        {card.eCountryFlagEmojiUnicode, card.gbGraphics, {3, 75, 170, 23},
         "Flag Emoji Unicode:", "Country Flag Emoji Unicode", 19},
        // clang-format on
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        EXPECT_EQ(f.edit->text(), geo[f.entry]);
        EXPECT_EQ(f.edit->parentWidget(), f.box);
        EXPECT_EQ(f.edit->geometry(), f.place);
        EXPECT_TRUE(f.edit->isReadOnly());
        const QString caption = QString::fromUtf8(f.caption);
        EXPECT_EQ(f.edit->placeholderText(), QString::fromUtf8(f.prompt));
        EXPECT_EQ(f.edit->accessibleName(), caption.chopped(1));

        auto* label = f.box->findChild<QLabel*>(f.edit->objectName() + u"Label"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), caption);
        EXPECT_EQ(label->buddy(), f.edit);
        EXPECT_EQ(label->height(), 15);
        EXPECT_EQ(label->x(), f.place.x());
        EXPECT_LT(label->geometry().bottom(), f.place.top());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }

    // The flag's address is fetched, never shown.
    for (QLineEdit* edit : card.findChildren<QLineEdit*>()) {
        EXPECT_NE(edit->text(), geo[geo::countryFlag]) << edit->objectName().toStdString();
    }
    EXPECT_EQ(card.findChildren<QLineEdit*>().size(), static_cast<qsizetype>(std::size(fields)));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LocationCardTest, BeforeAnyDetectionTheCardShowsItsPromptsAndNoMessage) {
    show();
    for (QLineEdit* edit : card.findChildren<QLineEdit*>()) {
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
        EXPECT_FALSE(edit->placeholderText().isEmpty()) << edit->objectName().toStdString();
    }
    EXPECT_FALSE(card.cbIs_Eu->isChecked());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(lastRequestLine(), "GET /configured/kw.svg HTTP/1.1");
}

TEST_F(LocationCardTest, AnEmptyEntryEmptiesItsEditSoThePromptShows) {
    geo = kuwait();
    show();
    ASSERT_EQ(card.eCallingCode->text(), u"965"_s);

    geo[20].clear();
    geo[geo::city].clear();
    showAgain();
    EXPECT_TRUE(card.eCallingCode->text().isEmpty());
    EXPECT_EQ(card.eCallingCode->placeholderText(), u"eCallingCode"_s);
    EXPECT_TRUE(card.eCity->text().isEmpty());
    EXPECT_EQ(card.eIP->text(), u"37.231.0.1"_s);
}

TEST_F(LocationCardTest, TheEuEntryTicksTheBoxAndAnythingButABooleanKeepsTheTimeZone) {
    const struct {
        const char* isEu;
        std::optional<bool> ticked;  // nothing: not a boolean
    } cases[] = {
        {"True", true}, {"False", false}, {"0", false},
        {"1", true},    {"true", true},   {"(empty)", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isEu);
        // The showing before leaves the opposite tick, and its own time zone.
        const bool before = !c.ticked.value_or(false);
        geo = kuwait();
        geo[geo::isEu] = before ? u"True"_s : u"False"_s;
        geo[geo::timeZone] = u"3"_s;
        showAgain();
        ASSERT_EQ(card.cbIs_Eu->isChecked(), before);
        messages.shown.clear();

        geo[geo::isEu] = QString::fromUtf8(c.isEu);
        geo[geo::timeZone] = u"4"_s;
        geo[geo::city] = u"Kuwait City"_s;
        showAgain();
        EXPECT_EQ(card.eCity->text(), u"Kuwait City"_s);
        if (c.ticked) {
            EXPECT_EQ(card.cbIs_Eu->isChecked(), *c.ticked);
            EXPECT_EQ(card.eTimeZone->text(), u"4"_s);
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            EXPECT_EQ(card.cbIs_Eu->isChecked(), before);
            EXPECT_EQ(card.eTimeZone->text(), u"3"_s);
            EXPECT_EQ(messages.shown, QStringList(u"'%1' is not a valid boolean value"_s.arg(
                                          QString::fromUtf8(c.isEu))));
        }
    }
}

TEST_F(LocationCardTest, ShowsTheReplyOfItsLastShowingUntilShownAgain) {
    geo = kuwait();
    card.show();
    EXPECT_EQ(card.eCountryName->text(), u"Kuwait"_s);

    // A second detection while the card is open.
    resetGeoLocation(geo);
    geo[geo::countryName] = u"Qatar"_s;
    geo[geo::ip] = u"37.186.0.1"_s;
    EXPECT_EQ(card.eCountryName->text(), u"Kuwait"_s);
    EXPECT_EQ(card.eIP->text(), u"37.231.0.1"_s);
    card.raise();
    card.activateWindow();
    EXPECT_EQ(card.eCountryName->text(), u"Kuwait"_s);

    showAgain();
    EXPECT_EQ(card.eCountryName->text(), u"Qatar"_s);
    EXPECT_EQ(card.eIP->text(), u"37.186.0.1"_s);
    EXPECT_EQ(card.eCallingCode->text(), u"0"_s);
}

TEST_F(LocationCardTest, AFlagRequestWithoutReplyIsReportedInPlainWordsAfterTheFieldsAreWritten) {
    const struct {
        const char* what;
        std::function<QString()> arrange;  // gives the flag's address
        const char* message;               // how the message starts
    } cases[] = {
        {"nobody listening",
         [] { return u"http://127.0.0.1:%1/flags/xx.svg"_s.arg(LoopbackServer::closedPort()); },
         "The country flag could not be loaded: the service could not be reached. Check the "
         "internet connection.\n"},
        {"a host that never answers",
         [this] {
             flagHost.neverAnswer();
             card.setFlagDeadline(300ms);
             return flagHost.url() + u"/flags/xx.svg"_s;
         },
         "The country flag could not be loaded: the service did not answer in time.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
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
    card.hide();
    EXPECT_FALSE(card.fetchingFlag());
    EXPECT_TRUE(QTest::qWaitFor([this] { return flagHost.hangUps() == 1; }, 5000));

    card.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flagHost.requests().size() == 2; }, 10000));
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
    EXPECT_EQ(card.iCountryFlag->pixmap().deviceIndependentSize(), QSizeF(90, 81));
    EXPECT_EQ(flagPixel(card, {1, 1}), QColor(Qt::red));
    EXPECT_EQ(flagPixel(card, {88, 79}), QColor(Qt::green));

    const struct {
        const char* what;
        int status;
        QByteArray body;
        bool dead;
    } failures[] = {
        {"not found", 404, "<html>not found</html>", false},
        {"server error", 500, halvesSvg, false},
        {"no picture", 200, "just text", false},
        {"empty body", 200, "", false},
        {"no reply", 200, halvesSvg, true},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        // Each time first a flag that arrives, then a second detection, of
        // Qatar, whose flag does not.
        geo = kuwait();
        flagHost.answer(200, halvesSvg, "image/svg+xml");
        showAgain();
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
    EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
}  // namespace orvanta::testing
