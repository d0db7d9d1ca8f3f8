#include "places/place_finder.h"

#include "places/country_aliases.h"
#include "places/name_folding.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace orvanta {

namespace {

// Edits (insert, delete, replace, swap of neighbours) from one text to the
// other, with a ceiling: past `most` the exact count does not matter.
int editDistance(const QString& a, const QString& b, int most) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (std::abs(n - m) > most) {
        return most + 1;
    }
    std::vector<int> before(static_cast<std::size_t>(m + 1));
    std::vector<int> previous(static_cast<std::size_t>(m + 1));
    std::vector<int> row(static_cast<std::size_t>(m + 1));
    for (qsizetype j = 0; j <= m; ++j) {
        previous[static_cast<std::size_t>(j)] = static_cast<int>(j);
    }
    for (qsizetype i = 1; i <= n; ++i) {
        row[0] = static_cast<int>(i);
        int least = row[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const auto J = static_cast<std::size_t>(j);
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[J] = std::min({previous[J] + 1, row[J - 1] + 1, previous[J - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                row[J] = std::min(row[J], before[J - 2] + 1);
            }
            least = std::min(least, row[J]);
        }
        if (least > most) {
            return most + 1;
        }
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[static_cast<std::size_t>(m)];
}

QString folded(const QString& text) {
    return foldedName(text);
}

// The name without the "(Region)" that the database adds to names that
// repeat in a country: "York" of "York (Pennsylvania)".
QString withoutRegion(const QString& city) {
    const qsizetype open = city.indexOf(QStringLiteral(" ("));
    return open > 0 && city.endsWith(QLatin1Char(')')) ? city.left(open) : city;
}

// The letters of a text in order: equal for two names that differ only by
// letters swapped, the commonest slip.
QString lettersOf(const QString& text) {
    QString letters = text;
    std::sort(letters.begin(), letters.end());
    return letters;
}

} // namespace

QString placeText(const CityRecord& place) {
    return place.city + QStringLiteral(", ") + place.country;
}

const std::vector<std::pair<QString, QString>>& PlaceFinder::countries() {
    if (!countries_) {
        countries_ = db_.countries();
    }
    return *countries_;
}

QSet<QString> PlaceFinder::countriesNamed(const QString& text) {
    const QString wanted = folded(text);
    QString code = countryCodeForAlias(text);
    if (code.isEmpty()) {
        code = countryCodeForAlias(wanted);
    }
    if (code.isEmpty() && wanted.size() == 2) {
        code = wanted.toUpper();
    }
    QSet<QString> names;
    for (const auto& [country, countryCode] : countries()) {
        if (folded(country) == wanted ||
            (!code.isEmpty() && countryCode.compare(code, Qt::CaseInsensitive) == 0)) {
            names.insert(country.toLower());
        }
    }
    return names;
}

std::vector<CityRecord> PlaceFinder::find(const QString& city, const QString& country) {
    std::vector<CityRecord> found = db_.findByCountryAndCity(country, city);
    if (!found.empty()) {
        return found;
    }
    const QSet<QString> named = countriesNamed(country);
    if (named.isEmpty()) {
        return found;
    }
    // The countries in the database's order, so that the result does not
    // depend on a hash's.
    QStringList ordered;
    for (const auto& entry : countries()) {
        const QString lower = entry.first.toLower();
        if (named.contains(lower) && !ordered.contains(lower)) {
            ordered << lower;
        }
    }
    // The name as the database writes its names: "Zürich" is "Zurich".
    const QString wanted = folded(city);
    for (const QString& c : ordered) {
        for (CityRecord& place : db_.findByCountryAndCity(c, wanted)) {
            found.push_back(std::move(place));
        }
    }
    if (!found.empty()) {
        return found;
    }
    // Then the names the database also knows places by: the name without
    // its "(Region)" and other spellings ("Mecca" for Makkah).
    for (CityRecord& place : db_.findByOtherName(wanted)) {
        if (named.contains(place.country.toLower())) {
            found.push_back(std::move(place));
        }
    }
    return found;
}

QStringList PlaceFinder::nearestNames(const QString& city, const QString& country, int limit) {
    const QString wanted = folded(city);
    const QString wantedCountry = folded(country);
    const QSet<QString> countries = countriesNamed(country);
    // A slip of about one letter in three still looks like the name meant;
    // beyond that the list would only be names of the same length.
    const int most = std::max(2, static_cast<int>(wanted.size()) / 3);

    const QString wantedLetters = lettersOf(wanted);

    // (edits plus one when the country is another, whether it is another,
    // whether other letters were typed, the text): the smallest first.
    using Ranked = std::tuple<int, int, int, QString>;
    std::vector<Ranked> ranked;
    QSet<QString> seen;
    const auto rank = [&](int edits, const QString& cityName, const QString& countryName,
                          int lettersRank) {
        const QString foldedCountry = countryName.toLower();
        const bool named = countries.contains(foldedCountry);
        const bool partly = !wantedCountry.isEmpty() && foldedCountry.contains(wantedCountry);
        const int other = named ? 0 : partly ? 1 : 2;
        const QString text = cityName + QStringLiteral(", ") + countryName;
        if (seen.contains(text)) {
            return;
        }
        seen.insert(text);
        ranked.emplace_back(edits + (named ? 0 : 1), other, lettersRank, text);
    };
    // A place the database knows by that very name ("Mecca" for Makkah)
    // before any typing slip: as near as a name can be.
    for (const CityRecord& place : db_.findByOtherName(wanted)) {
        rank(-1, place.city, place.country, 0);
    }
    // Folding keeps an ASCII name's length, and world.db's names are ASCII;
    // a few letters of slack for another file's, or for a typed name that
    // is not ASCII even folded.
    const int length = static_cast<int>(wanted.size());
    const bool ascii =
        std::all_of(wanted.cbegin(), wanted.cend(), [](QChar ch) { return ch.unicode() < 0x80; });
    const int slack = ascii ? 0 : 2;
    for (const auto& [cityName, countryName] :
         db_.namesOfLength(std::max(0, length - most - slack), length + most + slack)) {
        // Against the name with and without its "(Region)", so that "York"
        // is near "York (Pennsylvania)".
        const QString city = folded(cityName);
        const int edits = std::min(editDistance(wanted, city, most),
                                   editDistance(wanted, withoutRegion(city), most));
        if (edits > most) {
            continue;
        }
        rank(edits, cityName, countryName, lettersOf(city) == wantedLetters ? 0 : 1);
    }
    const auto count = std::min<std::size_t>(ranked.size(), static_cast<std::size_t>(limit));
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count),
                      ranked.end());
    QStringList names;
    for (std::size_t i = 0; i < count; ++i) {
        names << std::get<3>(ranked[i]);
    }
    return names;
}

PlaceFinder::Matches PlaceFinder::namesContaining(const QString& cityPart, const QString& country,
                                                  int limit) {
    Matches matches;
    QStringList wantedCountries;
    if (!country.trimmed().isEmpty()) {
        const QSet<QString> named = countriesNamed(country);
        if (named.isEmpty()) {
            matches.countryKnown = false;
            return matches;
        }
        wantedCountries = QStringList(named.cbegin(), named.cend());
    }
    const CityDatabase::CitySearch search =
        db_.searchCities(folded(cityPart), wantedCountries, limit);
    matches.total = search.total;
    for (const CityRecord& place : search.places) {
        matches.names << placeText(place);
    }
    return matches;
}

} // namespace orvanta
