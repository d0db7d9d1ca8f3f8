#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "app/orvanta_app.h"

int main(int argc, char** argv) {
    // Test discovery runs this program outside CTest's environment, and there
    // may be no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The offscreen platform's one screen is 800 x 600 unless told otherwise,
    // and the windows shrink to fit a screen: these tests look at them at
    // their design sizes, on a screen that holds them (tests/screen tries the
    // smaller ones).
    QTemporaryDir platformDir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && platformDir.isValid()) {
        QFile config(platformDir.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1920,
                             "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96,
                             "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    orvanta::OrvantaApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    return RUN_ALL_TESTS();
}
