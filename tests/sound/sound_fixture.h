#pragma once

#include "ui/windows_fixture.h"

#include <QString>

namespace orvanta::testing {

class PulseServer;
// The test process's sound server (sound_test_main.cpp), why it is not
// there when it is not, and whether this process runs without one.
extern PulseServer* pulse;
extern QString pulseMissing;
extern bool withoutServer;

}  // namespace orvanta::testing
