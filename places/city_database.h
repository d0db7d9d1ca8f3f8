#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

struct sqlite3;

namespace orvanta {

// One row of the table World of world.db. A coordinate that is NULL or no
// number (a text such as 'north', which SQLite would read as 0) stays empty,
// so the grid shows an empty cell rather than a made-up 0.000.
struct CityRecord {
    QString code;
    QString country;
    QString city;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // The place's IANA zone id ("Europe/Oslo"); empty when the file has no
    // TimeZone column (an older world.db, or one the user chose) or the row
    // holds none.
    QString timeZone = {};
    // Metres above sea level; empty when the file has no elevation column
    // (an older world.db) or GeoNames has no figure for the place.
    std::optional<int> elevation = {};

    friend bool operator==(const CityRecord&, const CityRecord&) = default;
};

// Anything that kept a lookup from running: the file missing or unreadable,
// not a database, table or column missing. The message is SQLite's own.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The database's message for the user: its fixed text, then the file and
// SQLite's reason.
QString cityDbErrorText(const QString& path, const DbError& e);

// The place lookup over world.db. The file is opened read-only at the first
// lookup and the connection is kept for the rest of the run; a failed open
// leaves it closed, so the next lookup tries again (the user may have put the
// file in place meanwhile). The file may come from anywhere, so the schema is
// not trusted (no functions with side effects from its views or triggers) and
// each query is stopped after queryLimit: a view can make a query run for ever.
class CityDatabase {
public:
    // The lookups' statements. Texts are always bound, never pasted in; no
    // ORDER BY, so rows come in the order of the lookup index. Public so that
    // the data tests can check that the shipped index serves exactly these.
    static constexpr const char* byCountrySql =
        "SELECT * FROM World WHERE Country = ?1 COLLATE NOCASE";
    static constexpr const char* byCountryAndCitySql =
        "SELECT * FROM World WHERE Country = ?1 COLLATE NOCASE AND City = ?2 COLLATE NOCASE";

    // How far a place may be from a point for its zone to count as the
    // point's: one degree of great circle, about 111 km.
    static constexpr double nearbyDegrees = 1.0;

    // Far above what a lookup takes (milliseconds for the largest country).
    static constexpr int defaultQueryLimitMs = 5000;

    explicit CityDatabase(QString path, int queryLimitMs = defaultQueryLimitMs);

    const QString& path() const { return path_; }

    // Whole values under SQLite's NOCASE (ASCII A-Z only): no trimming, no
    // wildcards. No match is an empty result, not an error. Throw DbError.
    std::vector<CityRecord> findByCountry(const QString& country);
    std::vector<CityRecord> findByCountryAndCity(const QString& country, const QString& city);
    // Every place of the file, for the searches that no index serves (the
    // nearest names to a typing slip). Throws DbError.
    std::vector<CityRecord> allPlaces();

    // The zone of the place nearest to a point (degrees, north and east
    // positive) among those within nearbyDegrees that have one. Empty when
    // there is none, when the file has no TimeZone column, or for a point
    // that is no point on Earth (NaN, latitude beyond 90). Longitudes wrap.
    // Throws DbError like the lookups.
    QString nearestTimeZone(double latitude, double longitude);

private:
    struct ConnectionCloser {
        void operator()(sqlite3* db) const noexcept;
    };

    // The places inside a box of latitude ?1..?2 and longitude ?3..?4 or
    // ?5..?6 (two ranges when the box crosses the 180th meridian). All
    // columns, so that a file without TimeZone still runs it.
    static constexpr const char* inBoxSql =
        "SELECT * FROM World WHERE latitude BETWEEN ?1 AND ?2"
        " AND (longitude BETWEEN ?3 AND ?4 OR longitude BETWEEN ?5 AND ?6)";

    // A statement parameter: a text (never bound as NULL) or a number.
    using Binding = std::variant<QString, double>;

    sqlite3* connection();
    std::vector<CityRecord> select(const char* sql, std::initializer_list<Binding> values);

    QString path_;
    int queryLimitMs_;
    std::unique_ptr<sqlite3, ConnectionCloser> db_;
};

// Where world.db is: the working directory first (where the program has always
// looked), then beside the executable, then the installed share folder. A
// cleaned absolute path, or empty when there is none.
// The records whose latitude and longitude are numbers on Earth, in order;
// `skipped` is set to how many were left out. A place without them could
// only fail once its coordinates are copied into the settings.
std::vector<CityRecord> usablePlaces(std::vector<CityRecord> records, int& skipped);

QString locateWorldDb(const QString& workingDir, const QString& executableDir);

// The grid's text of a coordinate: three decimals with the locale's decimal
// separator and no group separator (a double click copies this text into the
// settings, which refuse group separators). Empty for NULL.
QString coordinateText(std::optional<double> value, const QLocale& locale);

} // namespace orvanta
