#pragma once

// The location card on its own, with a flag host of the test's own and the
// settings pointed at a temporary folder.

#include "geolocation/geo_reply_fixture.h"
#include "geolocation/http_client.h"
#include "geolocation/loopback_server.h"
#include "settings/messages.h"
#include "support/qt_printers.h"
#include "ui/location_card.h"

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
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace orvanta::testing {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The program opens its settings by organisation and application, which
// means the native format; the INI format is pointed there as well.
inline void useSettingsFolder(const QString& path) {
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, path);
        }
    }
}

// Refuses to write anywhere but a temporary folder: never the user's file.
inline bool setConfiguredFlagUrl(const QString& url) {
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
inline const QByteArray halvesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1">
<rect width="1" height="1" fill="#ff0000"/><rect x="1" width="1" height="1" fill="#00ff00"/>
</svg>)";

inline QByteArray bluePng() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QColor flagPixel(const LocationCard& card, QPoint at) {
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

} // namespace orvanta::testing
