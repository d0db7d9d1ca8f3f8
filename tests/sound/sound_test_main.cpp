#include "sound/pulse_server.h"
#include "sound/sound_fixture.h"
#include "ui/orvanta_app.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace orvanta::testing {
PulseServer* pulse = nullptr;
QString pulseMissing;
bool withoutServer = false;
}  // namespace orvanta::testing

// The sound server goes up before the application object, which may connect
// to it. A process told to run without one (ORVANTA_TEST_NO_SOUND_SERVER)
// points at a socket where none listens: ctest runs each test in a process
// of its own, so the two never meet.
int main(int argc, char** argv) {
    using namespace orvanta::testing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // The test asks for no server by its name.
    withoutServer = QString::fromStdString(::testing::GTEST_FLAG(filter)).startsWith(QStringLiteral("NoSoundServer"));
    PulseServer server;
    if (withoutServer) {
        qputenv("PULSE_SERVER", "unix:/nonexistent/orvanta-no-sound-server");
        qputenv("PULSE_CLIENTCONFIG", "/dev/null");
        // Nor any server started on demand.
        qputenv("PULSE_NO_AUTOSPAWN", "1");
    } else if (!server.start()) {
        pulseMissing = server.skipReason();
    }
    pulse = &server;
    int result = 0;
    {
        orvanta::OrvantaApplication application(argc, argv);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        result = RUN_ALL_TESTS();
    }
    pulse = nullptr;
    server.stop();
    return result;
}
