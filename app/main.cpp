#include "app/display_check.h"
#include "app/orvanta_app.h"
#include "cli/argument_rules.h"
#include "cli/command_line.h"

#include <algorithm>
#include <string_view>

int main(int argc, char* argv[]) {
    // "orvanta report ..." and "orvanta timetable N ..." print their report
    // and never touch the windows, so they run where there is no display.
    if (orvanta::isCommandLine(argc, argv)) {
        return orvanta::commandLineMain(argc, argv);
    }
    // Qt would abort with advice to reinstall, without a display or with
    // one that does not answer (a stale DISPLAY).
    if (!orvanta::windowsCanOpen(argc, argv)) {
        return orvanta::noDisplayMain();
    }
    if (const std::optional<QStringList> displays = orvanta::unreachableDisplays(argc, argv)) {
        return orvanta::noDisplayMain(*displays);
    }
    // --tray: as the login entry starts it, in the tray alone.
    const bool tray = std::any_of(argv + 1, argv + argc,
                                  [](const char* a) { return std::string_view(a) == "--tray"; });
    orvanta::OrvantaApplication application(argc, argv);
    orvanta::OrvantaApp windows(tray ? orvanta::OrvantaApp::Start::Tray
                                     : orvanta::OrvantaApp::Start::Windows);
    return application.exec();
}
