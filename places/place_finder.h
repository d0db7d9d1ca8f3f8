#pragma once

#include "places/city_database.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace orvanta {

// Places as people write them, for the command line and the settings window:
// a country by the database's name, its ISO code ("GB") or its common
// English name ("United Kingdom"), in any case and with or without accents;
// a city by its name as the database writes it, with accents, dotted or
// dotless i and the like folded the way world.db's names are written
// (foldedName), by its name with the "(Region)" left off, or by another
// name the database knows it by ("Mecca" for Makkah); the nearest names
// when nothing matches; and the places whose names hold a part of a name.
// Each call may throw DbError.
class PlaceFinder {
public:
    explicit PlaceFinder(CityDatabase& db) : db_(db) {}

    // The places of that city in that country. The database's own spelling
    // is looked up as before, so what found a place before finds the same
    // places now; only when it finds none are the folded name, then the
    // other names, tried.
    std::vector<CityRecord> find(const QString& city, const QString& country);

    // Up to `limit` distinct "City, Country" texts nearest to what was
    // typed, nearest first: a city a typing slip away in the named country
    // comes before the same name elsewhere. Empty when nothing comes near.
    QStringList nearestNames(const QString& city, const QString& country, int limit = 10);

    // The places with usable coordinates whose city holds `cityPart`
    // (folded; all places when it is empty), in the country named when one
    // is given: the city of that very name first (with or without its
    // "(Region)"), then those that start with it, then the rest, each in
    // alphabetical order; at most `limit` (all when negative), with the
    // number there are. `countryKnown` is false when a country was given
    // that the database does not know (nothing is searched then).
    struct Matches {
        QStringList names;
        int total = 0;
        bool countryKnown = true;
    };
    Matches namesContaining(const QString& cityPart, const QString& country, int limit);

private:
    // The database's names of the country a text names, in lower case.
    QSet<QString> countriesNamed(const QString& text);
    const std::vector<std::pair<QString, QString>>& countries();

    CityDatabase& db_;
    std::optional<std::vector<std::pair<QString, QString>>> countries_;
};

// "City, Country" as the command line writes a place.
QString placeText(const CityRecord& place);

} // namespace orvanta
