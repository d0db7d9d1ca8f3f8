#pragma once

#include <QStringList>
#include <optional>

namespace orvanta {

// Whether the display the windows are to open on answers, asked before the
// application object exists: Qt aborts when no platform it tries can
// connect, with advice to reinstall that does not help. Qt tries the
// platforms of -platform, else QT_QPA_PLATFORM (a list separated by ";"),
// else X11, after Wayland in a Wayland session. An X11 display (-display,
// else DISPLAY) answers when a connection to it can be made; a Wayland one
// when its socket accepts a connection. Returns the displays tried, none of
// which answered (empty when none was named), or nothing when one answered
// or when a platform is one this cannot tell of (offscreen, VNC, a
// framebuffer), which Qt then tries as before.
std::optional<QStringList> unreachableDisplays(int argc, const char* const* argv);

} // namespace orvanta
