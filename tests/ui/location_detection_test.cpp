#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>

#include "geolocation/geo_reply_fixture.h"
#include "geolocation/geo_texts.h"
#include "geolocation/loopback_server.h"
#include "geolocation/nhttpc.h"
#include "settings_window_fixture.h"
#include "ui/shape_button.h"

namespace orvanta::testing {
namespace {

const QString key = QStringLiteral("0123456789abcdef0123456789abcdef");

// "Detect Location" through the window, against a server of our own on
// 127.0.0.1 named in a settings file of the test's own.
class LocationDetectionTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        qputenv("no_proxy", "127.0.0.1");
        ASSERT_TRUE(config_.isValid());
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, config_.path());
        }
        userSettings().setValue(QStringLiteral("geolocation/serviceUrl"), server.url());
        server.answer(200, placeReply());
        SettingsWindowTest::SetUp();
    }
    void TearDown() override {
        SettingsWindowTest::TearDown();
        const QString home =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, home);
        }
    }

    // ~/.config/Orvanta/Orvanta.conf, here inside the test's folder.
    static QSettings userSettings() {
        return QSettings(QStringLiteral("Orvanta"), QStringLiteral("Orvanta"));
    }
    static void detect() { QTest::mouseClick(s().bDetect, Qt::LeftButton); }

    LoopbackServer server;

private:
    QTemporaryDir config_;
};

TEST_F(LocationDetectionTest, WithoutAKeyNothingIsSentAndAKeyAddedMeanwhileCountsAtTheNextClick) {
    ModalAnswerer answerer;
    detect();
    EXPECT_EQ(answerer.messages, QStringList{texts::noAccessKey});
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(s().cbCC->isVisible());
    EXPECT_EQ(s().sgCity->rowCount(), 1);

    // The user edits the settings file while the program runs.
    userSettings().setValue(QStringLiteral("geolocation/accessKey"), key);
    detect();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(answerer.messages.size(), 1) << answerer.messages.join(u'|').toStdString();
    EXPECT_EQ(s().sgCity->rowCount(), 3);
    EXPECT_EQ(gridRow(1), QStringList({"KW", "Kuwait", "Al Fahahil", "29.0825", "48.130278"}));
    EXPECT_TRUE(s().cbCC->isVisible());
    EXPECT_EQ(s().cbCC->toolTip(), QStringLiteral("Show location card"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LocationDetectionTest, DoubleClickingTheDetectedRowAdoptsThePlaceButNotTheCountry) {
    ModalAnswerer answerer;
    userSettings().setValue(QStringLiteral("geolocation/accessKey"), key);
    s().eTimeZone->setText(QStringLiteral("0"));
    retype(s().ceCountry, QStringLiteral("Bahrain"));
    detect();
    doubleClickRow(1);

    EXPECT_EQ(s().cityText(), QStringLiteral("Al Fahahil"));
    EXPECT_EQ(s().latitudeText(), QStringLiteral("29.0825"));
    EXPECT_EQ(s().longitudeText(), QStringLiteral("48.130278"));
    EXPECT_EQ(s().timeZoneText(), QStringLiteral("3"));
    EXPECT_EQ(s().countryText(), QStringLiteral("Bahrain"));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

TEST_F(LocationDetectionTest, ANewLookupReplacesTheDetectedRowAndHidesTheSwitch) {
    WorldDb world;
    s().setDatabasePath(world.path());
    userSettings().setValue(QStringLiteral("geolocation/accessKey"), key);
    detect();
    ASSERT_TRUE(s().cbCC->isVisible());

    loadLocation(QStringLiteral("Saudi Arabia"), QString());
    EXPECT_FALSE(s().cbCC->isVisible());
    const QList<QStringList> jeddah{{"SA", "Saudi Arabia", "Jeddah", "21.517", "39.219"}};
    EXPECT_EQ(resultRows(), jeddah);
}

TEST_F(LocationDetectionTest, WithNoServiceTheErrorIsShownAndTheCursorComesBack) {
    ModalAnswerer answerer;
    userSettings().setValue(QStringLiteral("geolocation/accessKey"), key);
    const int closed = LoopbackServer::closedPort();
    userSettings().setValue(QStringLiteral("geolocation/serviceUrl"),
                            QStringLiteral("http://127.0.0.1:%1").arg(closed));
    detect();
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_FALSE(answerer.messages[0].contains(key));
    EXPECT_EQ(answerer.busyAtMessage, QList<bool>{false});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(s().sgCity->rowCount(), 1);
    EXPECT_FALSE(s().cbCC->isVisible());
}

TEST_F(LocationDetectionTest, TheClientShowsTheWaitCursorWhileARequestRuns) {
    NHTTPC& client = s().httpClient();
    ASSERT_TRUE(client.busyChanged);
    client.busyChanged(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    client.busyChanged(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace orvanta::testing
