#include "cli/places_command.h"

#include "cli/argument_rules.h"
#include "cli/cli_texts.h"
#include "cli/options.h"
#include "settings/locale_text.h"
#include "settings/texts.h"

#include <QDir>

namespace orvanta {

QString didYouMean(PlaceFinder& finder, const QString& city, const QString& country) {
    const QStringList names = finder.nearestNames(city, country);
    return names.isEmpty() ? QString()
                           : cli_texts::didYouMean.arg(names.join(QStringLiteral("; ")));
}

int runPlacesCommand(const QStringList& arguments, bool all, QTextStream& out, QTextStream& err,
                     const CommandLineContext& context) {
    // What the user typed comes back in the messages, and world.db's names
    // go out as they are in the file: neither may reach the terminal with
    // its control characters.
    const auto wrong = [&err](const QString& error) {
        return usageError(err, printableText(error));
    };
    if (arguments.isEmpty() || arguments.constFirst().trimmed().isEmpty()) {
        return wrong(cli_texts::noPlacesText);
    }
    if (arguments.size() > 1) {
        return wrong(cli_texts::extraArgument.arg(arguments[1]));
    }
    const QString& text = arguments.constFirst();
    if (context.worldDbPath.isEmpty()) {
        err << cli_texts::errorPrefix << cli_texts::placesNoWorldDb << '\n';
        err.flush();
        return exitMessage;
    }
    // As --place splits it: at the last comma, since city names hold commas.
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    const QString city = comma < 0 ? text.trimmed() : text.left(comma).trimmed();
    const QString country = comma < 0 ? QString() : text.mid(comma + 1).trimmed();

    CityDatabase db(context.worldDbPath);
    PlaceFinder finder(db);
    try {
        const PlaceFinder::Matches matches =
            finder.namesContaining(city, country, all ? -1 : cli_texts::placesShown);
        if (matches.names.isEmpty()) {
            return wrong(cli_texts::noPlaces.arg(text, QDir::toNativeSeparators(db.path())) +
                         didYouMean(finder, city, country));
        }
        for (const QString& name : matches.names) {
            out << printableText(name) << '\n';
        }
        if (matches.total > matches.names.size()) {
            out << cli_texts::placesMore.arg(matches.total - matches.names.size()) << '\n';
        }
        out.flush();
        return exitDone;
    } catch (const DbError& e) {
        // The message's own line breaks stay; it ends with one, as every
        // message does.
        err << printableText(cityDbErrorText(context.worldDbPath, e)) << '\n';
        err.flush();
        return exitMessage;
    }
}

} // namespace orvanta
