#include <gtest/gtest.h>

#include <QLocale>

#include "ui/orvanta_app.h"

int main(int argc, char** argv) {
    // Test discovery runs this program outside CTest's environment, and there
    // may be no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    orvanta::OrvantaApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    return RUN_ALL_TESTS();
}
