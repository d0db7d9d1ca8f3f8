#include "cli/argument_rules.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/places_command.h"
#include "cli/stream_views.h"
#include "places/city_database.h"
#include "places/place_finder.h"
#include "settings/calc_settings.h"
#include "settings/locale_text.h"

#include <QDir>
#include <vector>

namespace orvanta {

Outcome applyPlace(Setup& s, const QString& value) {
    // The last comma: generated city names hold commas of their own
    // ("Warton (England, 54.147, -2.764)"), the country names hold none.
    const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
    const QString city = comma < 0 ? QString() : value.left(comma).trimmed();
    const QString country = comma < 0 ? QString() : value.mid(comma + 1).trimmed();
    if (city.isEmpty() || country.isEmpty()) {
        return usage(printableText(cli_texts::badPlace.arg(value)));
    }
    const QString& path = s.context.worldDbPath;
    if (path.isEmpty()) {
        s.messages.show(cli_texts::errorPrefix + cli_texts::noWorldDb);
        return failed();
    }
    std::vector<CityRecord> places;
    int skipped = 0;
    QString nearest;
    try {
        CityDatabase db(path);
        PlaceFinder finder(db);
        // A row without usable coordinates would only fail at the
        // calculation, with a message about a time zone or a number.
        places = usablePlaces(finder.find(city, country), skipped);
        if (places.empty() && skipped == 0) {
            nearest = didYouMean(finder, city, country);
        }
    } catch (const DbError& e) {
        s.messages.show(cityDbErrorText(path, e));
        return failed();
    }
    const QString shownPath = QDir::toNativeSeparators(path);
    if (places.empty()) {
        // The value comes back as typed, and the names as world.db has them:
        // neither may bring its control characters to the terminal.
        return usage(
            printableText(cli_texts::unknownPlace.arg(value, shownPath) + nearest +
                          (skipped > 0 ? cli_texts::placesSkipped.arg(skipped) : QString())));
    }
    if (places.size() > 1) {
        QString error = cli_texts::severalPlaces.arg(value).arg(places.size()).arg(shownPath);
        for (const CityRecord& p : places) {
            error +=
                QLatin1Char('\n') + cli_texts::placeLine.arg(p.city, p.country,
                                                             coordinateText(p.latitude, s.locale),
                                                             coordinateText(p.longitude, s.locale));
        }
        return usage(printableText(error));
    }
    // What a double click on the place's grid row copies, as the grid shows
    // it, and the country it was found in.
    const CityRecord& place = places.front();
    s.settings.setCityText(place.city);
    s.settings.setCountryText(place.country);
    s.settings.setLatitudeText(coordinateText(place.latitude, s.locale));
    s.settings.setLongitudeText(coordinateText(place.longitude, s.locale));
    if (!place.timeZone.isEmpty()) {
        s.settings.setZoneText(place.timeZone);
    }
    s.placeZone = place.timeZone;
    s.settings.setElevationText(elevationText(place.elevation, s.locale));
    s.placeGiven = true;
    return applied();
}

} // namespace orvanta
