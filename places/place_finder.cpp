#include "places/place_finder.h"

#include "places/country_aliases.h"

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
    return text.simplified().toCaseFolded();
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

const std::vector<CityRecord>& PlaceFinder::places() {
    if (!places_) {
        places_ = db_.allPlaces();
    }
    return *places_;
}

QSet<QString> PlaceFinder::countriesNamed(const QString& text) {
    const QString wanted = folded(text);
    QString code = countryCodeForAlias(text);
    if (code.isEmpty() && wanted.size() == 2) {
        code = wanted.toUpper();
    }
    QSet<QString> names;
    for (const CityRecord& place : places()) {
        if (folded(place.country) == wanted ||
            (!code.isEmpty() && place.code.compare(code, Qt::CaseInsensitive) == 0)) {
            names.insert(place.country.toCaseFolded());
        }
    }
    return names;
}

std::vector<CityRecord> PlaceFinder::find(const QString& city, const QString& country) {
    std::vector<CityRecord> found = db_.findByCountryAndCity(country, city);
    if (!found.empty()) {
        return found;
    }
    const QSet<QString> countries = countriesNamed(country);
    if (countries.isEmpty()) {
        return found;
    }
    const QString wanted = folded(city);
    for (const CityRecord& place : places()) {
        if (countries.contains(place.country.toCaseFolded()) && folded(place.city) == wanted) {
            found.push_back(place);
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
    for (const CityRecord& place : places()) {
        const QString city = folded(place.city);
        const int edits = editDistance(wanted, city, most);
        if (edits > most) {
            continue;
        }
        const QString foldedCountry = place.country.toCaseFolded();
        const bool named = countries.contains(foldedCountry);
        const bool partly = !wantedCountry.isEmpty() && foldedCountry.contains(wantedCountry);
        const int other = named ? 0 : partly ? 1 : 2;
        const QString text = placeText(place);
        if (seen.contains(text)) {
            continue;
        }
        seen.insert(text);
        ranked.emplace_back(edits + (named ? 0 : 1), other,
                            lettersOf(city) == wantedLetters ? 0 : 1, text);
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

QStringList PlaceFinder::namesContaining(const QString& cityPart, const QString& country) {
    const QString part = cityPart.simplified();
    const bool anyCountry = country.trimmed().isEmpty();
    const QSet<QString> countries = anyCountry ? QSet<QString>() : countriesNamed(country);
    QStringList names;
    QSet<QString> seen;
    for (const CityRecord& place : places()) {
        if (!anyCountry && !countries.contains(place.country.toCaseFolded())) {
            continue;
        }
        if (!place.city.contains(part, Qt::CaseInsensitive)) {
            continue;
        }
        const QString text = placeText(place);
        if (!seen.contains(text)) {
            seen.insert(text);
            names << text;
        }
    }
    // The name itself first, then the names that start with it, then those
    // that hold it further in ("Acton (Greater London, England)").
    const auto order = [&part](const QString& name) {
        const QString city = name.left(name.lastIndexOf(QLatin1Char(',')));
        return city.compare(part, Qt::CaseInsensitive) == 0 ? 0
               : city.startsWith(part, Qt::CaseInsensitive) ? 1
                                                            : 2;
    };
    std::sort(names.begin(), names.end(), [&order](const QString& a, const QString& b) {
        const int oa = order(a);
        const int ob = order(b);
        if (oa != ob) {
            return oa < ob;
        }
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace orvanta
