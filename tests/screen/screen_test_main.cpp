#include "app/orvanta_app.h"

#include <QLocale>
#include <gtest/gtest.h>

// Run by CTest under xvfb-run with QT_QPA_PLATFORM=xcb; started by hand
// without a display, it runs on the offscreen platform's one screen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    orvanta::OrvantaApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    return RUN_ALL_TESTS();
}
