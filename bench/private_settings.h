#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace orvanta::bench {

// The real windows read the user's settings file at start and may write it at
// the end; a benchmark run gets a folder of its own, so that what the user
// remembered neither changes the measurement nor is changed by it.
inline void usePrivateSettings() {
    static QTemporaryDir dir;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, dir.path());
    }
}

} // namespace orvanta::bench
