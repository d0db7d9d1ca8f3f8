#include "places/city_database.h"

#include "engine/earth.h"
#include "places/places_texts.h"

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
    db_ = std::move(opened);
    return db_.get();
}

std::vector<CityRecord> CityDatabase::select(const char* sql,
                                             std::initializer_list<Binding> values) {
    sqlite3* db = connection();
    QueryClock clock{std::chrono::steady_clock::now() + std::chrono::milliseconds(queryLimitMs_)};
    // Checked every thousand steps of SQLite's machine: microseconds apart.
    sqlite3_progress_handler(db, 1000, &stopWhenLate, &clock);
    struct HandlerReset {
        sqlite3* db;
        ~HandlerReset() { sqlite3_progress_handler(db, 0, nullptr, nullptr); }
    } reset{db};
    const auto fail = [this, db, &clock](int rc) {
        DbError error(clock.expired ? texts::cityDbTooSlow.arg(queryLimitMs_ / 1000.0).toStdString()
                                    : std::string(sqlite3_errmsg(db)));
        if (fileLevelError(rc)) {
            db_.reset();
        }
        return error;
    };

    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK) {
        throw fail(rc);
    }

    int index = 1;
    for (const Binding& value : values) {
        if (const QString* text = std::get_if<QString>(&value)) {
            // constData, not utf16: a null QString must still bind as ''
            // rather than as NULL.
            rc = sqlite3_bind_text16(stmt.get(), index, text->constData(),
                                     static_cast<int>(text->size() * sizeof(char16_t)),
                                     SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_double(stmt.get(), index, std::get<double>(value));
        }
        if (rc != SQLITE_OK) {
            throw fail(rc);
        }
        ++index;
    }

    rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throw fail(rc);
    }
    // Columns by name, since the table may carry further ones in any order;
    // and only after the first step, which re-prepares the statement when the
    // file's schema changed since this connection last read it.
    const std::array<int, 7> columns = columnIndexes(stmt.get());

    std::vector<CityRecord> records;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt.get())) {
        records.push_back(CityRecord{
            textColumn(stmt.get(), columns[0]),
            textColumn(stmt.get(), columns[1]),
            textColumn(stmt.get(), columns[2]),
            realColumn(stmt.get(), columns[3]),
            realColumn(stmt.get(), columns[4]),
            columns[5] < 0 ? QString() : textColumn(stmt.get(), columns[5]),
            elevationColumn(stmt.get(), columns[6]),
        });
    }
    if (rc != SQLITE_DONE) {
        throw fail(rc);
    }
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
