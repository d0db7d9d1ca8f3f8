#pragma once

#include <QString>

// The settings layer's messages, shared by the code and its tests.
namespace orvanta::texts {

inline const QString timeZoneError = QStringLiteral("Time Zone Error (0)\nOnly numbers are accepted!\n");

}  // namespace orvanta::texts
