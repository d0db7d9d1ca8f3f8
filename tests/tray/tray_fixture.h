#pragma once

#include "ui/windows_fixture.h"
#include "support/program_windows.h"

#include <QString>

namespace orvanta::testing {

class Desktop;
// The test's own desktop (tray_test_main.cpp), and why it is not there when
// it is not.
extern Desktop* desktop;
extern QString desktopMissing;

// The program on the test's desktop with a settings folder of its own.
class TrayDesktopTest : public WindowsTest {
protected:
    void SetUp() override {
        if (!desktopMissing.isEmpty()) {
            GTEST_SKIP() << desktopMissing.toStdString();
        }
        WindowsTest::SetUp();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
    }

private:
    PrivateSettingsHome home_;
};

} // namespace orvanta::testing
