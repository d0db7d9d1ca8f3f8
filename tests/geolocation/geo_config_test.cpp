/*
 * Checks how the geolocation settings are read and how they turn into the request address and into
 * the instructions shown to the user. The reading tests work on settings files in temporary
 * folders, so the user's own settings play no part. The others fill a GeoConfig by hand and
 * compare the finished text.
 */
#include "geolocation/geo_config.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "geolocation/geo_texts.h"
#include "support/qt_printers.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

// Returns void because ASSERT_TRUE leaves the function with a plain return. The file is flushed
// and closed when it goes out of scope, so the settings can be read right after the call.
void write(const QString& path, const QByteArray& text) {
    // QFile does not create missing folders, and a fresh temporary folder has no Orvanta folder
    // yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(GeoConfig, DefaultsKeepTheKeyOutAndUseTls) {
    const QTemporaryDir dir;
    // Nothing has written this file, so the settings hold no values and the defaults come through.
    const QSettings empty(dir.filePath(u"empty.conf"_s), QSettings::IniFormat);
    const GeoConfig config = readGeoConfig(empty);
    EXPECT_EQ(config.accessKey, u"");
    EXPECT_EQ(config.serviceUrl, u"https://api.ipstack.com");
    EXPECT_EQ(config.flagUrl, u"https://assets.ipstack.com/flags/kw.svg");
}

// The file and section that the no-key message names are where the key is read.
TEST(GeoConfig, ReadsTheUsersSettingsFileWhereTheMessageSendsThem) {
    const QTemporaryDir home;
    // setPath only affects QSettings objects made afterwards, so it has to run before
    // readGeoConfig() makes its own. Both formats are redirected, whichever of them is used.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    // The key is written with a space on either side and is expected back without them, as happens
    // when a key is pasted carelessly.
    write(home.filePath(u"Orvanta/Orvanta.conf"_s),
          "[geolocation]\n"
          "accessKey= 0123456789abcdef0123456789abcdef \n"
          "serviceUrl=http://api.ipstack.com\n"
          "flagUrl=http://example.invalid/flag.svg\n");

    const GeoConfig config = readGeoConfig();
    EXPECT_EQ(config.accessKey, u"0123456789abcdef0123456789abcdef");
    EXPECT_EQ(config.serviceUrl, u"http://api.ipstack.com");
    EXPECT_EQ(config.flagUrl, u"http://example.invalid/flag.svg");
    EXPECT_EQ(config.settingsLocation, home.filePath(u"Orvanta/Orvanta.conf"_s));
    EXPECT_FALSE(config.settingsInRegistry);
    EXPECT_TRUE(noAccessKeyMessage(config).contains(
        u"in the file "_s + home.filePath(u"Orvanta/Orvanta.conf"_s) +
        u", in the section [geolocation], the line accessKey=<your key>"_s))
        << noAccessKeyMessage(config).toStdString();
}

// The registry location is filled in by hand, so the wording is checked on platforms without a
// registry too.
TEST(GeoConfig, TheRegistryIsNamedAsSuch) {
    GeoConfig config;
    config.settingsLocation = u"\\HKEY_CURRENT_USER\\Software\\Orvanta\\Orvanta"_s;
    config.settingsInRegistry = true;
    EXPECT_EQ(settingInstruction(config, u"serviceUrl"_s, plainHttpServiceUrl(config)),
              u"in the registry key \\HKEY_CURRENT_USER\\Software\\Orvanta\\Orvanta, under "
              "geolocation, the string value serviceUrl set to http://api.ipstack.com"_s);
}

// The scheme is recognised in upper case as well, a trailing slash stays, and an address that is
// plain http already comes back unchanged.
TEST(GeoConfig, ThePlainHttpAddressOnlyChangesTheScheme) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://api.ipstack.com", "http://api.ipstack.com"},
        {"HTTPS://api.ipstack.com/", "http://api.ipstack.com/"},
        {"http://api.ipstack.com", "http://api.ipstack.com"},
    };
    for (const auto& [url, plain] : cases) {
        GeoConfig config;
        config.serviceUrl = QString::fromUtf8(url);
        EXPECT_EQ(plainHttpServiceUrl(config), QString::fromUtf8(plain));
    }
}

TEST(GeoRequestUrl, PutsTheEncodedKeyBeforeTheFormat) {
    struct Case {
        const char* base;
        const char* key;
        const char* url;
    };
    const Case cases[] = {
        {"https://api.ipstack.com", "0123456789abcdef0123456789abcdef",
         "https://api.ipstack.com/check?access_key=0123456789abcdef0123456789abcdef&format=1"},
        {"http://api.ipstack.com/", "k", "http://api.ipstack.com/check?access_key=k&format=1"},
        {"http://h", "a b&format=2#", "http://h/check?access_key=a%20b%26format%3D2%23&format=1"},
    };
    for (const Case& c : cases) {
        GeoConfig config;
        config.serviceUrl = QString::fromUtf8(c.base);
        config.accessKey = QString::fromUtf8(c.key);
        EXPECT_EQ(geoRequestUrl(config), QString::fromUtf8(c.url));
    }
}

}  // namespace
}  // namespace orvanta
