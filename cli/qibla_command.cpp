/*
 * Turns the two coordinate texts into one printed line, and an exception on the way into a message
 * that changes the exit status.
 */
#include "cli/qibla_command.h"

#include "cli/command_line.h"
#include "cli/stream_views.h"
#include "settings/qibla_text.h"

#include <exception>

namespace orvanta {

int runQiblaCommand(const CommandLineSettings& settings, StreamMessages& messages, QTextStream& out,
                    const QLocale& locale) {
    try {
        // The text is complete before anything is inserted, so a throw leaves no partial line.
        out << qiblaText(readQibla(settings.latitudeText(), settings.longitudeText(), locale),
                         locale)
            << '\n';
    } catch (const std::exception& e) {
        messages.show(QString::fromStdString(e.what()));
    }
    out.flush();
    return messages.shown() == 0 ? exitDone : exitMessage;
}

} // namespace orvanta
