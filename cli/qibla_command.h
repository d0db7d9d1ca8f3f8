#pragma once

#include <QLocale>
#include <QTextStream>

namespace orvanta {

class CommandLineSettings;
class StreamMessages;

// "orvanta qibla", once the options are in: the line the settings window
// shows under the place. Returns the exit status.
int runQiblaCommand(const CommandLineSettings& settings, StreamMessages& messages, QTextStream& out,
                    const QLocale& locale);

} // namespace orvanta
