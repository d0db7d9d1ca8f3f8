#include "tray/desktop.h"
#include "tray/tray_fixture.h"
#include "app/orvanta_app.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>

namespace orvanta::testing {
Desktop* desktop = nullptr;
QString desktopMissing;
} // namespace orvanta::testing

// The desktop goes up before the application object, which connects to it.
int main(int argc, char** argv) {
    using namespace orvanta::testing;
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery at build time only lists the tests.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    Desktop up;
    const bool started = up.start();
    desktopMissing = up.skipReason();
    desktop = &up;
    qputenv("QT_QPA_PLATFORM", started ? "xcb" : "offscreen");
    int result = 0;
    {
        orvanta::OrvantaApplication application(argc, argv);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        if (started) {
            // trayer takes the tray's selection a moment after it starts.
            QElapsedTimer waited;
            waited.start();
            while (!QSystemTrayIcon::isSystemTrayAvailable() && waited.elapsed() < 10000) {
                QTest::qWait(50);
            }
            if (!QSystemTrayIcon::isSystemTrayAvailable()) {
                desktopMissing = QStringLiteral("trayer did not take the system tray in 10 s");
            }
        }
        result = RUN_ALL_TESTS();
    }
    desktop = nullptr;
    up.stop();
    return result;
}
