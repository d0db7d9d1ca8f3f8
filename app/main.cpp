#include "cli/argument_rules.h"
#include "cli/command_line.h"
#include "app/orvanta_app.h"

int main(int argc, char* argv[]) {
    // "orvanta report ..." and "orvanta timetable N ..." print their report
    // and never touch the windows, so they run where there is no display.
    if (orvanta::isCommandLine(argc, argv)) {
        return orvanta::commandLineMain(argc, argv);
    }
    // Qt would abort with advice to reinstall.
    if (!orvanta::windowsCanOpen(argc, argv)) {
        return orvanta::noDisplayMain();
    }
    orvanta::OrvantaApplication application(argc, argv);
    orvanta::OrvantaApp windows;
    return application.exec();
}
