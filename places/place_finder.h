#pragma once

#include "places/city_database.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orvanta {

// Places as people write them, for the command line: a country by the
// database's name, its ISO code ("GB") or its common English name ("United
// Kingdom"), in any case; the nearest names when nothing matches; and the
// places whose names hold a part of a name. Each call may throw DbError.
class PlaceFinder {
public:
    explicit PlaceFinder(CityDatabase& db) : db_(db) {}

    // The places of that city (whole name) in that country. The database's
    // own spelling is looked up as "Load Location" looks it up, so what
    // found a place before finds the same places now.
    std::vector<CityRecord> find(const QString& city, const QString& country);

    // Up to `limit` distinct "City, Country" texts nearest to what was
    // typed, nearest first: a city a typing slip away in the named country
    // comes before the same name elsewhere. Empty when nothing comes near.
    QStringList nearestNames(const QString& city, const QString& country, int limit = 10);

    // The places whose city holds `cityPart` (in any case; all places when
    // it is empty), in the country named when one is given, as distinct
    // "City, Country" texts: the city of that very name first, then those
    // that start with it, then the rest, each in alphabetical order.
    QStringList namesContaining(const QString& cityPart, const QString& country);

private:
    // The database's names of the country a text names, in lower case.
    QSet<QString> countriesNamed(const QString& text);
    const std::vector<CityRecord>& places();

    CityDatabase& db_;
    std::optional<std::vector<CityRecord>> places_;
};

// "City, Country" as the command line writes a place.
QString placeText(const CityRecord& place);

} // namespace orvanta
