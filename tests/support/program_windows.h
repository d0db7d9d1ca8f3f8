#pragma once

// The running program's windows, found as a screen reader or an automation
// tool finds them: by the object names they carry. The program itself keeps
// no global pointer to any of them.

#include "ui/about_box.h"
#include "ui/location_card.h"
#include "ui/main_window.h"
#include "ui/month_window.h"
#include "ui/settings/settings_window.h"

#include <QApplication>
#include <QWidget>

namespace orvanta {

// The window of that object name and class, or null when none is open.
template <typename Window> Window* programWindow(const char* objectName) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(objectName)) {
            if (auto* window = qobject_cast<Window*>(w)) {
                return window;
            }
        }
    }
    return nullptr;
}

inline MainWindow* mainWindow() {
    return programWindow<MainWindow>("fMPT");
}
inline SettingsWindow* settingsWindow() {
    return programWindow<SettingsWindow>("fPrayerSettings");
}
inline LocationCard* locationCard() {
    return programWindow<LocationCard>("fLC");
}
inline MonthWindow* monthWindow() {
    return programWindow<MonthWindow>("MonthWindow");
}
inline AboutBox* aboutBox() {
    return programWindow<AboutBox>("AboutBox");
}

} // namespace orvanta
