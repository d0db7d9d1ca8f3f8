#pragma once

#include <QCommandLineParser>
#include <QDate>
#include <QLocale>
#include <QStringList>

namespace orvanta {

class CommandLineSettings;

// What a user should know about the options given, though nothing is wrong
// enough to stop: the place's clocks show another offset than the one the
// times are given in (the window's zone hint), and options that the chosen
// method does not use (kept as given; the times are what the window gives
// for the same edits). One line each, for standard error; the exit status
// does not change. `placeZone` is the zone of the --place given, as the
// window's grid gives it, empty without a place or without a zone.
QStringList settingsNotes(const QCommandLineParser& parser, const CommandLineSettings& settings,
                          const QString& placeZone, QDate date, const QLocale& locale);

} // namespace orvanta
