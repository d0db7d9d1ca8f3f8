#pragma once

#include "cli/command_line.h"
#include "places/place_finder.h"

#include <QStringList>
#include <QTextStream>

namespace orvanta {

// "orvanta places TEXT": the places of world.db whose city holds TEXT (or,
// written "City, Country", whose city holds City in the country named), one
// "City, Country" a line, so that a user finds the spelling --place takes:
// the first 50 and a line saying how many more, or all of them with `all`
// (--all). `arguments` are those after the command. Returns the exit status.
int runPlacesCommand(const QStringList& arguments, bool all, QTextStream& out, QTextStream& err,
                     const CommandLineContext& context);

// "; did you mean: A; B" for a place that matched nothing, or the empty text
// when no name comes near.
QString didYouMean(PlaceFinder& finder, const QString& city, const QString& country);

} // namespace orvanta
