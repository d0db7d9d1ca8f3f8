#include "sound/pulse_server.h"
#include "sound/sound_fixture.h"
#include "app/orvanta_app.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanta::testing {
PulseServer* pulse = nullptr;
QString pulseMissing;
bool withoutServer = false;
}  // namespace orvanta::testing

// The sound server goes up before the application object, which may connect
// to it. A process that runs a NoSoundServer test alone starts none and
// points at a socket where none listens: ctest runs each test in a process
// of its own, so the two kinds never meet.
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
    withoutServer =
        QString::fromStdString(::testing::GTEST_FLAG(filter)).startsWith(u"NoSoundServer"_s);
    PulseServer server;
    QTemporaryFile noAutospawn;
    if (withoutServer) {
        qputenv("PULSE_SERVER", "unix:/nonexistent/orvanta-no-sound-server");
        // Nor a server that the client library would start on demand for a
        // user (it never does for root).
        noAutospawn.setFileTemplate(QDir::temp().filePath(u"orvanta-pulse-client-XXXXXX.conf"_s));
        if (noAutospawn.open()) {
            noAutospawn.write("autospawn = no\n");
            noAutospawn.flush();
            qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(noAutospawn.fileName()));
        }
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
