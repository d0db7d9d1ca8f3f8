#include "places/city_database.h"

#include "engine/earth.h"
#include "places/places_texts.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <sqlite3.h>

namespace orvanta {

QString cityDbErrorText(const QString& path, const DbError& e) {
    return texts::cityDbError +
           texts::cityDbCause.arg(QDir::toNativeSeparators(path), QString::fromUtf8(e.what()));
}

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const noexcept { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Errors after which the connection is worth dropping: the file itself is bad
// or gone, and the user may replace it (often by a new file, which an open
// connection would never see).
bool fileLevelError(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        return true;
    default:
        return false;
    }
}

QString textColumn(sqlite3_stmt* stmt, int column) {
    // text16 first, then bytes16: the other order would measure the UTF-8 form.
    const void* text = sqlite3_column_text16(stmt, column);
    const int bytes = sqlite3_column_bytes16(stmt, column);
    if (text == nullptr) {
        return {};
    }
    return QString::fromUtf16(static_cast<const char16_t*>(text), bytes / 2);
}

// Index of a column of the result by its name (as SQLite compares names:
// ASCII case-insensitive), or -1.
int columnIndex(sqlite3_stmt* stmt, const char* name) {
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        if (sqlite3_stricmp(sqlite3_column_name(stmt, c), name) == 0) {
            return c;
        }
    }
    return -1;
}

// A number, or nothing: NULL and texts ('north') are no coordinates, and
// SQLite would read a text as 0.
std::optional<double> realColumn(sqlite3_stmt* stmt, int column) {
    const int type = sqlite3_column_type(stmt, column);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
        return std::nullopt;
    }
    return sqlite3_column_double(stmt, column);
}

// Indexes of code, Country, City, latitude and longitude in the result, which
// a CityRecord needs, then of TimeZone and elevation, which older files lack
// (-1 then).
std::array<int, 7> columnIndexes(sqlite3_stmt* stmt) {
    static constexpr std::array<const char*, 5> required{"code", "Country", "City", "latitude",
                                                         "longitude"};
    std::array<int, 7> columns{};
    for (std::size_t i = 0; i < required.size(); ++i) {
        columns[i] = columnIndex(stmt, required[i]);
        if (columns[i] < 0) {
            throw DbError(std::string("no such column: ") + required[i]);
        }
    }
    columns[5] = columnIndex(stmt, "TimeZone");
    columns[6] = columnIndex(stmt, "elevation");
    return columns;
}

// Whole metres, or nothing: NULL, texts and figures no place on Earth has
// (beyond the Dead Sea's shore and Everest's top, with room to spare) are no
// elevation.
std::optional<int> elevationColumn(sqlite3_stmt* stmt, int column) {
    if (column < 0) {
        return std::nullopt;
    }
    const std::optional<double> value = realColumn(stmt, column);
    if (!value || !std::isfinite(*value) || *value < -1000.0 || *value > 9000.0) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(*value));
}

bool within(const std::optional<double>& value, ValueRange range) {
    return value && std::isfinite(*value) && *value >= range.least && *value <= range.greatest;
}

// Any value SQLite reads from the file, in bytes: room for FTS5's pages
// (about 4 KB) and far below what makes a read slow.
constexpr int sqliteLengthLimit = 1024 * 1024;

// The deadline of the running query, which SQLite's progress handler checks.
struct QueryClock {
    std::chrono::steady_clock::time_point deadline;
    bool expired = false;
};

int stopWhenLate(void* data) {
    auto* clock = static_cast<QueryClock*>(data);
    clock->expired = std::chrono::steady_clock::now() > clock->deadline;
    return clock->expired ? 1 : 0;
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The longitude in [-180, 180).
double wrapLongitude(double longitude) {
    const double wrapped = std::fmod(longitude + 180.0, 360.0);
    return (wrapped < 0 ? wrapped + 360.0 : wrapped) - 180.0;
}

} // namespace

void CityDatabase::ConnectionCloser::operator()(sqlite3* db) const noexcept {
    sqlite3_close_v2(db);
}

CityDatabase::CityDatabase(QString path, int queryLimitMs)
    : path_(std::move(path)), queryLimitMs_(queryLimitMs) {}

sqlite3* CityDatabase::connection() {
    if (db_) {
        return db_.get();
    }
    sqlite3* raw = nullptr;
    // Read-only and never created: a lookup must not leave an empty world.db
    // behind where the user expects theirs.
    const int rc = sqlite3_open_v2(path_.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, ConnectionCloser> opened(raw);
    if (rc != SQLITE_OK) {
        throw DbError(opened ? sqlite3_errmsg(opened.get()) : sqlite3_errstr(rc));
    }
    // No SQL functions with side effects from views or triggers, and no
    // writes to the schema through pragmas, whatever the file holds.
    sqlite3_db_config(opened.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(opened.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // No value larger than this is read at all, inside a query (a LIKE over
    // a 300 MB text) or out of it: SQLite fails the step with SQLITE_TOOBIG.
    sqlite3_limit(opened.get(), SQLITE_LIMIT_LENGTH, sqliteLengthLimit);
    db_ = std::move(opened);
    return db_.get();
}

void CityDatabase::run(const char* sql, std::initializer_list<Binding> values,
                       const std::function<void(sqlite3_stmt*)>& onStart,
                       const std::function<void(sqlite3_stmt*, RowReader&)>& onRow) {
    sqlite3* db = connection();
    QueryClock clock{std::chrono::steady_clock::now() + std::chrono::milliseconds(queryLimitMs_)};
    // Declared before the statement, so destroyed after it: the handler is
    // reset while the connection is still open, and the connection is
    // dropped only once the statement is finalized (closing it before would
    // free it under the statement, and the reset would then lock and write
    // freed memory).
    struct Cleanup {
        CityDatabase& owner;
        sqlite3* db;
        bool dropConnection = false;
        ~Cleanup() {
            sqlite3_progress_handler(db, 0, nullptr, nullptr);
            if (dropConnection) {
                owner.db_.reset();
            }
        }
    } cleanup{*this, db};
    // Checked every thousand steps of SQLite's machine: microseconds apart.
    sqlite3_progress_handler(db, 1000, &stopWhenLate, &clock);
    const auto fail = [this, db, &clock, &cleanup](int rc) {
        std::string reason;
        if (clock.expired) {
            reason = texts::cityDbTooSlow.arg(queryLimitMs_ / 1000.0).toStdString();
        } else if ((rc & 0xff) == SQLITE_TOOBIG) {
            reason = texts::cityDbTooLong.arg(sqliteLengthLimit).toStdString();
        } else {
            reason = sqlite3_errmsg(db);
        }
        // A file that is bad or gone is worth opening anew next time: the
        // user may replace it (often by a new file, which an open connection
        // would never see).
        cleanup.dropConnection = fileLevelError(rc);
        return DbError(reason);
    };

    Statement stmt;
    {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
        stmt.reset(raw);
        if (rc != SQLITE_OK) {
            throw fail(rc);
        }
    }

    int index = 1;
    for (const Binding& value : values) {
        int rc = SQLITE_OK;
        if (const QString* text = std::get_if<QString>(&value)) {
            // constData, not utf16: a null QString must still bind as ''
            // rather than as NULL.
            rc = sqlite3_bind_text16(stmt.get(), index, text->constData(),
                                     static_cast<int>(text->size() * sizeof(char16_t)),
                                     SQLITE_TRANSIENT);
        } else if (const double* number = std::get_if<double>(&value)) {
            rc = sqlite3_bind_double(stmt.get(), index, *number);
        } else {
            rc = sqlite3_bind_int64(stmt.get(), index, std::get<std::int64_t>(value));
        }
        if (rc != SQLITE_OK) {
            throw fail(rc);
        }
        ++index;
    }

    // The whole read is bounded, not only SQLite's part of it: the
    // conversion of each row runs outside the progress handler, so the clock
    // is looked at for each row too, and each text and the result as a whole
    // have a size no world.db comes near.
    RowReader reader;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throw fail(rc);
    }
    if (onStart) {
        onStart(stmt.get());
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt.get())) {
        if (std::chrono::steady_clock::now() > clock.deadline) {
            clock.expired = true;
            throw fail(SQLITE_INTERRUPT);
        }
        onRow(stmt.get(), reader);
    }
    if (rc != SQLITE_DONE) {
        throw fail(rc);
    }
}

QString CityDatabase::RowReader::text(sqlite3_stmt* stmt, int column) {
    if (column < 0) {
        return {};
    }
    // The UTF-8 length first (no conversion for a text stored as UTF-8):
    // a hostile row must not be converted, let alone kept, before it is
    // refused.
    const int utf8Bytes = sqlite3_column_bytes(stmt, column);
    if (utf8Bytes > maxTextBytes) {
        throw DbError(texts::cityDbTooLong.arg(maxTextBytes).toStdString());
    }
    resultBytes += utf8Bytes;
    if (resultBytes > maxResultBytes) {
        throw DbError(texts::cityDbTooMuch.arg(maxResultBytes / (1024 * 1024)).toStdString());
    }
    return textColumn(stmt, column);
}

std::vector<CityRecord> CityDatabase::select(const char* sql,
                                             std::initializer_list<Binding> values) {
    std::vector<CityRecord> records;
    std::array<int, 7> c{};
    run(
        sql, values,
        // Columns by name, since the table may carry further ones in any
        // order; and only after the first step, which re-prepares the
        // statement when the file's schema changed since this connection
        // last read it.
        [&c](sqlite3_stmt* stmt) { c = columnIndexes(stmt); },
        [&records, &c](sqlite3_stmt* stmt, RowReader& row) {
            records.push_back(CityRecord{
                row.text(stmt, c[0]),
                row.text(stmt, c[1]),
                row.text(stmt, c[2]),
                realColumn(stmt, c[3]),
                realColumn(stmt, c[4]),
                row.text(stmt, c[5]),
                elevationColumn(stmt, c[6]),
            });
        });
    return records;
}

std::vector<CityRecord> usablePlaces(std::vector<CityRecord> records, int& skipped) {
    const auto unusable = [](const CityRecord& r) {
        return !within(r.latitude, latitudeRange) || !within(r.longitude, longitudeRange);
    };
    const auto removed = std::remove_if(records.begin(), records.end(), unusable);
    skipped = static_cast<int>(records.end() - removed);
    records.erase(removed, records.end());
    return records;
}

std::vector<CityRecord> CityDatabase::findByCountry(const QString& country) {
    return select(byCountrySql, {country});
}

std::vector<CityRecord> CityDatabase::findByCountryAndCity(const QString& country,
                                                           const QString& city) {
    return select(byCountryAndCitySql, {country, city});
}

std::vector<CityRecord> CityDatabase::allPlaces() {
    return select("SELECT * FROM World", {});
}

std::vector<std::pair<QString, QString>> CityDatabase::namesOfLength(int least, int most) {
    std::vector<std::pair<QString, QString>> names;
    run("SELECT City, Country FROM World WHERE length(City) BETWEEN ?1 AND ?2"
        " OR (length(City) > ?2 AND instr(City, ' (') BETWEEN ?1 + 1 AND ?2 + 1)",
        {static_cast<std::int64_t>(least), static_cast<std::int64_t>(most)}, nullptr,
        [&names](sqlite3_stmt* stmt, RowReader& row) {
            names.emplace_back(row.text(stmt, 0), row.text(stmt, 1));
        });
    return names;
}

bool CityDatabase::hasTable(const char* name) {
    bool found = false;
    run("SELECT 1 FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE", {QString::fromLatin1(name)},
        nullptr, [&found](sqlite3_stmt*, RowReader&) { found = true; });
    return found;
}

std::vector<CityRecord> CityDatabase::findByOtherName(const QString& foldedName) {
    if (!hasTable("Names")) {
        return {};
    }
    return select("SELECT World.* FROM Names JOIN World ON World.id = Names.place"
                  " WHERE Names.name = ?1 ORDER BY World.Country, World.City",
                  {foldedName});
}

std::vector<std::pair<QString, QString>> CityDatabase::countries() {
    std::vector<std::pair<QString, QString>> pairs;
    run("SELECT DISTINCT Country, code FROM World", {}, nullptr,
        [&pairs](sqlite3_stmt* stmt, RowReader& row) {
            pairs.emplace_back(row.text(stmt, 0), row.text(stmt, 1));
        });
    return pairs;
}

CityDatabase::CitySearch CityDatabase::searchCities(const QString& part,
                                                    const QStringList& countries, int limit) {
    // The countries as one text, each between unit separators, which no
    // name holds: one binding whatever their number.
    QString countryList;
    if (!countries.isEmpty()) {
        countryList = QChar(0x1f) + countries.join(QChar(0x1f)).toLower() + QChar(0x1f);
    }
    // LIKE's own characters in what was typed are matched as they are.
    QString escaped = part;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    const bool plain = escaped == part;
    // The trigram index answers LIKE itself, but only without an ESCAPE
    // clause; a text with % or _ in it, or a file without the index, is
    // searched by a scan.
    // Under three letters the trigram index has no trigram to look up and
    // scans its own table, which is slower than scanning World.
    const bool indexed = plain && part.size() >= 3 && hasTable("PlaceSearch");
    const QString match =
        indexed ? QStringLiteral("id IN (SELECT rowid FROM PlaceSearch WHERE City LIKE ?1)")
                : QStringLiteral("City LIKE ?1 ESCAPE '\\'");
    const QString where =
        QStringLiteral(" FROM World WHERE ") + match +
        QStringLiteral(" AND typeof(latitude) IN ('integer', 'real')"
                       " AND typeof(longitude) IN ('integer', 'real')"
                       " AND latitude BETWEEN -90 AND 90 AND longitude BETWEEN -180 AND 180"
                       " AND (?2 = '' OR instr(?2, char(31) || lower(Country) || char(31)) > 0)");
    const QString pattern = QLatin1Char('%') + escaped + QLatin1Char('%');

    CitySearch result;
    run((QStringLiteral("SELECT count(*)") + where).toUtf8().constData(), {pattern, countryList},
        nullptr,
        [&result](sqlite3_stmt* stmt, RowReader&) { result.total = sqlite3_column_int(stmt, 0); });
    // The names that start with the text first (the name itself, with or
    // without a "(Region)", before the others), then the rest. Two queries
    // rather than one ORDER BY over both: a page of a common letter is
    // mostly filled by the first, and the second then sorts nothing.
    const QString startsWith = escaped + QLatin1Char('%');
    const QString order = QStringLiteral(" City COLLATE NOCASE, Country COLLATE NOCASE, City,"
                                         " Country LIMIT ?3");
    const QByteArray first =
        (QStringLiteral("SELECT *") + where +
         QStringLiteral(" AND City LIKE ?4 ESCAPE '\\' ORDER BY CASE WHEN City = ?5 COLLATE NOCASE"
                        " OR City LIKE ?6 ESCAPE '\\' THEN 0 ELSE 1 END,") +
         order)
            .toUtf8();
    result.places =
        select(first.constData(), {pattern, countryList, static_cast<std::int64_t>(limit),
                                   startsWith, part, escaped + QStringLiteral(" (%)")});
    const auto shown = static_cast<std::int64_t>(result.places.size());
    if (limit < 0 || shown < limit) {
        const QByteArray rest =
            (QStringLiteral("SELECT *") + where +
             QStringLiteral(" AND NOT City LIKE ?4 ESCAPE '\\' ORDER BY") + order)
                .toUtf8();
        for (CityRecord& place :
             select(rest.constData(), {pattern, countryList,
                                       limit < 0 ? std::int64_t{-1} : limit - shown, startsWith})) {
            result.places.push_back(std::move(place));
        }
    }
    return result;
}

QString CityDatabase::nearestTimeZone(double latitude, double longitude) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90.0) {
        return {};
    }
    longitude = wrapLongitude(longitude);

    // The box around the circle: the circle's extreme longitudes lie at
    // asin(sin r / cos latitude) either side, and a circle that reaches a
    // pole takes in every longitude. A hair of margin keeps places on the
    // circle itself inside despite rounding.
    constexpr double margin = 1e-9;
    const double reach = nearbyDegrees + margin;
    const double south = std::max(-90.0, latitude - reach);
    const double north = std::min(90.0, latitude + reach);
    double halfWidth = 180.0;
    if (north < 90.0 && south > -90.0) {
        const double ratio = std::sin(radians(nearbyDegrees)) / std::cos(radians(latitude));
        if (ratio < 1.0) {
            halfWidth = std::asin(ratio) * 180.0 / std::numbers::pi + margin;
        }
    }

    // West to east, split where the box crosses the 180th meridian; the
    // second range is empty (low > high) when it does not.
    double west = longitude - halfWidth;
    double east = longitude + halfWidth;
    double west2 = 1.0;
    double east2 = 0.0;
    if (halfWidth >= 180.0) {
        west = -180.0;
        east = 180.0;
    } else if (west < -180.0) {
        west2 = west + 360.0;
        east2 = 180.0;
        west = -180.0;
    } else if (east > 180.0) {
        west2 = -180.0;
        east2 = east - 360.0;
        east = 180.0;
    }

    const std::vector<CityRecord> places =
        select(inBoxSql, {south, north, west, east, west2, east2});
    const CityRecord* nearest = nullptr;
    double nearestAngle = radians(nearbyDegrees);
    for (const CityRecord& place : places) {
        if (place.timeZone.isEmpty() || !place.latitude || !place.longitude) {
            continue;
        }
        const double angle = centralAngle(latitude, longitude, *place.latitude, *place.longitude);
        // Equal distances go to the smaller id, so that the answer does not
        // depend on the order the file keeps its rows in.
        if (angle < nearestAngle ||
            (angle == nearestAngle && (nearest == nullptr || place.timeZone < nearest->timeZone))) {
            nearest = &place;
            nearestAngle = angle;
        }
    }
    return nearest ? nearest->timeZone : QString();
}

QString locateWorldDb(const QString& workingDir, const QString& executableDir) {
    const QString candidates[] = {
        QDir(workingDir).filePath(QStringLiteral("world.db")),
        QDir(executableDir).filePath(QStringLiteral("world.db")),
        QDir(executableDir).filePath(QStringLiteral("../share/orvanta/world.db")),
    };
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile()) {
            return QDir::cleanPath(info.absoluteFilePath());
        }
    }
    return {};
}

QString coordinateText(std::optional<double> value, const QLocale& locale) {
    if (!value) {
        return {};
    }
    QLocale l(locale);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(*value, 'f', 3);
}

} // namespace orvanta
