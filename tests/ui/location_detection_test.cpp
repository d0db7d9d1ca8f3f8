/*
 * Drives "Detect Location" through the settings window, with one loopback server as the location
 * service and another as the flag host. SetUp() writes both addresses to settings in a temporary
 * folder before the window fixture is set up, and a test that wants a request sent also stores an
 * access key. detect() clicks and waits until the button is enabled again, while tests that look
 * at a running request use click() and wait for the server or the dialog. Outcomes are read from
 * the result grid, the edits, the switch and the location card. For detections that must change
 * nothing, place() is taken before and after and compared.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <chrono>

#include "geolocation/geo_reply_fixture.h"
#include "geolocation/geo_texts.h"
#include "geolocation/loopback_server.h"
#include "geolocation/http_client.h"
#include "settings_window_fixture.h"
#include "ui/settings/shape_button.h"
#include "support/program_windows.h"

namespace orvanta::testing {
namespace {

using namespace std::chrono_literals;

// The failure tests search the shown messages for this text, so it has to be one that could not
// turn up in a message by chance.
const QString key = QStringLiteral("0123456789abcdef0123456789abcdef");

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    // Needs no matching removal: Qt drops an event filter when the filter object is destroyed. The
    // counter may therefore go out of scope before the widget does.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // Returning false passes the event on. Returning true would swallow it, and the widget
        // under test would no longer paint.
        return false;
    }
};

// "Detect Location" through the window, against a server of our own on
// 127.0.0.1 named in a settings file of the test's own.
class LocationDetectionTest : public SettingsWindowTest {
protected:
    // The order matters: the settings path comes first, so that the addresses land in the
    // temporary folder, and the base class comes last, so that whatever it starts already finds
    // those addresses and both servers ready.
    void SetUp() override {
        // Keeps requests to the loopback servers from being sent through a proxy that the
        // environment may name.
        qputenv("no_proxy", "127.0.0.1");
        ASSERT_TRUE(config_.isValid());
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, config_.path());
        }
        userSettings().setValue(QStringLiteral("geolocation/serviceUrl"), server.url());
        userSettings().setValue(QStringLiteral("geolocation/flagUrl"), flagHost.url());
        flagHost.answer(404, "not found", "text/plain");
        server.answer(200, reply());
        SettingsWindowTest::SetUp();
    }
    // The base class finishes first, while the settings still point at the test's folder. Only
    // then does the path go back, because config_ is deleted together with the fixture.
    void TearDown() override {
        SettingsWindowTest::TearDown();
        const QString home =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, home);
        }
    }

    // ~/.config/Orvanta/Orvanta.conf, here inside the test's folder.
    // The service's reply for Al Fahahil, its flag on a host of the test's own.
    QByteArray reply() const {
        // The flag address in the canned reply names a public host. Swapping in flagHost keeps a
        // card shown after a detection from reaching it.
        return placeReply().replace("https://assets.ipstack.com", flagHost.url().toUtf8());
    }

    // Opens the settings anew on each call. The temporary object writes its changes out when it is
    // destroyed, so a value set through it is stored by the end of that statement.
    static QSettings userSettings() {
        return QSettings(QStringLiteral("Orvanta"), QStringLiteral("Orvanta"));
    }
    static void setKey() { userSettings().setValue(QStringLiteral("geolocation/accessKey"), key); }
    static void click() { QTest::mouseClick(s().bDetect, Qt::LeftButton); }
    // Presses "Detect Location" and waits for the request to end.
    static void detect() {
        // The button is disabled while a request runs, so its return to enabled marks the end.
        // Without a key no request starts, and the wait is over as soon as the click has been
        // handled.
        click();
        EXPECT_TRUE(QTest::qWaitFor([] { return s().bDetect->isEnabled(); }, 10000));
    }
    static QProgressDialog* progress() {
        return s().findChild<QProgressDialog*>(QStringLiteral("detectionProgress"));
    }
    // The dialog may not exist, in which case progress() gives null, so that is tested before its
    // visibility.
    static bool progressShown() { return progress() && progress()->isVisible(); }

    // What a detection must leave alone when it ends without a place.
    struct Place {
        QList<QStringList> rows;
        bool cardSwitch;
        QStringList edits;
        // Compares the rows, the switch and the edits member by member, so one changed cell or
        // field makes two places unequal.
        bool operator==(const Place&) const = default;
    };
    static Place place() {
        return {resultRows(), s().cbCC->isVisible(),
                {s().latitudeText(), s().longitudeText(), s().timeZoneText(), s().cityText(),
                 s().countryText()}};
    }
    // A first detection whose place the user has taken into the settings.
    static void detectAndAdoptKuwait() {
        // A failed ASSERT in this helper leaves only the helper, and the calling test goes on.
        setKey();
        detect();
        doubleClickRow(1);
        ASSERT_EQ(s().latitudeText(), QStringLiteral("29.0825"));
        ASSERT_TRUE(s().cbCC->isVisible());
    }
    // The card shows GeoLocation as it is now.
    static QString cardCountry() {
        // The card writes its fields only when it is shown, so it has to be hidden and shown again
        // before its text tells what the last detection left.
        locationCard()->hide();
        locationCard()->show();
        return locationCard()->eCountryName->text();
    }

    LoopbackServer server;
    LoopbackServer flagHost;

private:
    QTemporaryDir config_;
};

TEST_F(LocationDetectionTest, WithoutAKeyTheMessageNamesTheSettingsFileAndAKeyAddedCounts) {
    ModalAnswerer answerer;
    detect();
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_TRUE(answerer.messages[0].contains(QStringLiteral("in the file ") +
                                              userSettings().fileName() +
                                              QStringLiteral(", in the section [geolocation], "
                                                             "the line accessKey=<your key>")))
        << answerer.messages[0].toStdString();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(s().cbCC->isVisible());
    // Row 0 is not a result: the first place is read with gridRow(1). A count of 1 therefore means
    // that nothing was found.
    EXPECT_EQ(s().sgCity->rowCount(), 1);

    // The user edits the settings file while the program runs.
    setKey();
    // The window was open before the key was stored, so this passes only if the key is read again
    // for each detection. The message count staying at 1 shows that the second attempt had no
    // complaint.
    detect();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(answerer.messages.size(), 1) << answerer.messages.join(u'|').toStdString();
    EXPECT_EQ(s().sgCity->rowCount(), 3);
    EXPECT_EQ(gridRow(1), QStringList({"KW", "Kuwait", "Al Fahahil", "29.0825", "48.130278"}));
    EXPECT_TRUE(s().cbCC->isVisible());
    EXPECT_EQ(s().cbCC->toolTip(), QStringLiteral("Show location card"));
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(s().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LocationDetectionTest, DoubleClickingTheDetectedRowAdoptsThePlaceButNotTheCountry) {
    ModalAnswerer answerer;
    setKey();
    // The zone and the country start with values that differ from the reply, 0 and Bahrain. The 3
    // must then have come from the detected row, and Bahrain shows that the country was left
    // alone.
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

TEST_F(LocationDetectionTest, TheDetectedPlaceTakesTheZoneOfTheNearestKnownPlace) {
    ModalAnswerer answerer;
    setKey();
    // Without a world.db nothing is asked for, and the zone stays.
    s().setDatabasePath(QString());
    s().ceZone->setEditText(QStringLiteral("Europe/Oslo"));
    detect();
    EXPECT_EQ(s().zoneText(), QStringLiteral("Europe/Oslo"));
    // Counts the login prompts that were shown. Without a database path the search for a nearby
    // place must be skipped quietly, not ask the user for access.
    EXPECT_EQ(answerer.loginsShown, 0);

    WorldDb world;
    s().setDatabasePath(world.database(QStringLiteral("zoned.db"), WorldDb::zonedSql));
    // The same place again, now with a database to search. The zone changes through the detection
    // itself, before any double click.
    detect();
    EXPECT_EQ(s().zoneText(), QStringLiteral("Asia/Kuwait"));
    // The detected row keeps its zone for a double click.
    s().ceZone->setEditText(QStringLiteral("Europe/Oslo"));
    doubleClickRow(1);
    EXPECT_EQ(s().zoneText(), QStringLiteral("Asia/Kuwait"));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

TEST_F(LocationDetectionTest, ANewLookupReplacesTheDetectedRowAndHidesTheSwitch) {
    WorldDb world;
    s().setDatabasePath(world.path());
    setKey();
    detect();
    ASSERT_TRUE(s().cbCC->isVisible());

    loadLocation(QStringLiteral("Saudi Arabia"), QString());
    EXPECT_FALSE(s().cbCC->isVisible());
    const QList<QStringList> jeddah{{"SA", "Saudi Arabia", "Jeddah", "21.517", "39.219"}};
    // The whole result list is compared, so a Kuwait row left over from the detection would fail
    // the test even with the right Jeddah row beside it.
    EXPECT_EQ(resultRows(), jeddah);
}

TEST_F(LocationDetectionTest, WhileDetectingTheWindowStaysLiveAndShowsACancellableBusyDialog) {
    ModalAnswerer answerer;
    setKey();
    // The request then stays open until it is cancelled, which leaves time to inspect the window
    // and the dialog in between.
    server.neverAnswer();
    PaintCounter painted(&s());
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);

    click();
    // Waiting for the server, not just for the click, makes sure that a transfer is really under
    // way. Otherwise the hang-up expected further down might have no connection to come from.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests().empty(); }, 10000));
    EXPECT_FALSE(s().bDetect->isEnabled());
    EXPECT_EQ(s().cursor().shape(), Qt::BusyCursor);
    // The main window is not busy and stays usable.
    EXPECT_EQ(mainWindow()->cursor().shape(), Qt::ArrowCursor);
    ASSERT_TRUE(progressShown());
    QProgressDialog& dialog = *progress();
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Detect Location"));
    EXPECT_EQ(dialog.labelText(),
              QStringLiteral("Asking the location service where this computer is..."));
    EXPECT_EQ(dialog.accessibleName(), QStringLiteral("Location detection in progress"));
    // Busy, no percentage.
    EXPECT_EQ(dialog.minimum(), 0);
    EXPECT_EQ(dialog.maximum(), 0);
    auto* bar = dialog.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->accessibleName(), QStringLiteral("Location detection in progress"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("detectionCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(cancel->accessibleName(), QStringLiteral("Cancel"));

    // The event loop runs: timers fire and the window repaints.
    const int ticksBefore = ticks;
    // Both counts are taken just before update(), so only later activity passes: from 40 ticks the
    // timer must get to at least 43, and at least one more paint must come.
    const int paintsBefore = painted.paints;
    s().update();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ticks > ticksBefore + 2 && painted.paints > paintsBefore; }, 5000));
    // A click that got through anyway starts nothing.
    s().bDetectClick();
    EXPECT_TRUE(progressShown());

    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(progressShown());
    EXPECT_TRUE(s().bDetect->isEnabled());
    EXPECT_EQ(s().cursor().shape(), Qt::ArrowCursor);
    // The transfer is abandoned, long before any limit of the client.
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.hangUps() == 1; }, 5000));
    // Gives a late message or a stray second request a moment to appear, since both checks below
    // look for something that must not happen.
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

TEST_F(LocationDetectionTest, CancelLeavesTheLastPlaceTheGridTheSwitchAndTheSettingsAsTheyWere) {
    ModalAnswerer answerer;
    detectAndAdoptKuwait();
    const Place before = place();

    server.neverAnswer();
    // click() is used here because detect() would wait for an end that only the Escape key brings
    // about.
    click();
    ASSERT_TRUE(QTest::qWaitFor([] { return progressShown(); }, 10000));
    // Escape does what the Cancel button does.
    progress()->activateWindow();
    // Key presses go to the active window, so without this wait Escape might be sent before the
    // dialog can take it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(progress()));
    QTest::keyClick(progress(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return s().bDetect->isEnabled(); }, 5000));
    EXPECT_FALSE(progressShown());

    EXPECT_EQ(place(), before);
    EXPECT_EQ(cardCountry(), QStringLiteral("Kuwait"));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

TEST_F(LocationDetectionTest, AServiceThatNeverFinishesEndsAtTheDeadlineAndChangesNothing) {
    ModalAnswerer answerer;
    detectAndAdoptKuwait();
    const Place before = place();
    s().setDetectionDeadline(300ms);

    // In the dripping case data keeps coming, so a limit on silence alone would not end it. At one
    // byte every 20 ms about 15 bytes arrive within the 300 ms, far too few for the reply, and
    // only a limit on the whole request stops it.
    for (const bool dripping : {false, true}) {
        SCOPED_TRACE(dripping ? "a byte at a time" : "no answer at all");
        answerer.messages.clear();
        answerer.busyAtMessage.clear();
        if (dripping) {
            server.answer(200, reply());
            server.drip(20ms);
        } else {
            server.neverAnswer();
        }
        detect();
        // The button may be enabled before the message appears, so the end of detect() does not
        // yet mean that there is something to read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.messages.isEmpty(); }, 5000));
        const QString& shown = answerer.messages[0];
        EXPECT_TRUE(shown.startsWith(QStringLiteral(
            "Location detection failed: the service did not answer in time.\n")))
            << shown.toStdString();
        EXPECT_FALSE(shown.contains(key));
        // One entry is expected per message, telling whether the window was still busy when it
        // came. The single false means that there was one message and that the busy state had
        // ended by then.
        EXPECT_EQ(answerer.busyAtMessage, QList<bool>{false});
        EXPECT_EQ(place(), before);
        EXPECT_EQ(cardCountry(), QStringLiteral("Kuwait"));
    }
}

TEST_F(LocationDetectionTest, AReplyWithoutAPositionKeepsTheDetectedRowWhole) {
    ModalAnswerer answerer;
    detectAndAdoptKuwait();
    const Place before = place();

    // Doha's latitude, and no longitude.
    server.answer(200, reply().replace("29.0825", "25.2854").replace("48.130278", R"("")"));
    detect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.messages.isEmpty(); }, 5000));
    EXPECT_EQ(answerer.messages, QStringList{texts::noPosition});
    EXPECT_EQ(place(), before);
    EXPECT_EQ(gridRow(1), QStringList({"KW", "Kuwait", "Al Fahahil", "29.0825", "48.130278"}));
    // The grid may look right while the data behind the row has changed, so the row is adopted
    // once more and must still give the old coordinates.
    doubleClickRow(1);
    EXPECT_EQ(s().latitudeText(), QStringLiteral("29.0825"));
    EXPECT_EQ(s().longitudeText(), QStringLiteral("48.130278"));
}

TEST_F(LocationDetectionTest, WithNoServiceTheErrorSaysSoAndTheCursorComesBackFirst) {
    ModalAnswerer answerer;
    setKey();
    const int closed = LoopbackServer::closedPort();
    // Replaces the address written by SetUp() after the window has been set up, so the test also
    // depends on the address being read at each detection.
    userSettings().setValue(QStringLiteral("geolocation/serviceUrl"),
                            QStringLiteral("http://127.0.0.1:%1").arg(closed));
    detect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.messages.isEmpty(); }, 5000));
    EXPECT_TRUE(answerer.messages[0].startsWith(
        QStringLiteral("Location detection failed: the service could not be reached. Check the "
                       "internet connection.\n")))
        << answerer.messages[0].toStdString();
    EXPECT_FALSE(answerer.messages[0].contains(key));
    EXPECT_EQ(answerer.busyAtMessage, QList<bool>{false});
    EXPECT_EQ(s().sgCity->rowCount(), 1);
    EXPECT_FALSE(s().cbCC->isVisible());
}

TEST_F(LocationDetectionTest, EndingTheProgramMidRequestHangsUpCleanly) {
    setKey();
    server.neverAnswer();
    click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests().empty(); }, 10000));
    // The program is closed and ended while the request is still open. The server belongs to the
    // fixture and outlives both, so it can confirm that the connection was closed rather than left
    // hanging.
    mainWindow()->close();
    endProgram();
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.hangUps() == 1; }, 5000));
}

}  // namespace
}  // namespace orvanta::testing
