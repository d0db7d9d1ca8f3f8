#include "settings/city_database.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <sqlite3.h>

namespace orvanta {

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

// Indexes of code, Country, City, latitude and longitude in the result.
std::array<int, 5> columnIndexes(sqlite3_stmt* stmt) {
    static constexpr std::array<const char*, 5> names{"code", "Country", "City", "latitude",
                                                      "longitude"};
    std::array<int, 5> columns{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        columns[i] = -1;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            if (sqlite3_stricmp(sqlite3_column_name(stmt, c), names[i]) == 0) {
                columns[i] = c;
                break;
            }
        }
        if (columns[i] < 0) {
            throw DbError(std::string("no such column: ") + names[i]);
        }
    }
    return columns;
}

std::optional<double> realColumn(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return sqlite3_column_double(stmt, column);
}

} // namespace

void CityDatabase::ConnectionCloser::operator()(sqlite3* db) const noexcept {
    sqlite3_close_v2(db);
}

CityDatabase::CityDatabase(QString path) : path_(std::move(path)) {}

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
    db_ = std::move(opened);
    return db_.get();
}

std::vector<CityRecord> CityDatabase::select(const char* sql,
                                             std::initializer_list<QString> texts) {
    sqlite3* db = connection();
    const auto fail = [this, db](int rc) {
        DbError error(sqlite3_errmsg(db));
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
    for (const QString& text : texts) {
        // constData, not utf16: a null QString must still bind as '' rather
        // than as NULL.
        rc =
            sqlite3_bind_text16(stmt.get(), index++, text.constData(),
                                static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) {
            throw fail(rc);
        }
    }

    rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throw fail(rc);
    }
    // Columns by name, since the table may carry further ones in any order;
    // and only after the first step, which re-prepares the statement when the
    // file's schema changed since this connection last read it.
    const std::array<int, 5> columns = columnIndexes(stmt.get());

    std::vector<CityRecord> records;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt.get())) {
        records.push_back(CityRecord{
            textColumn(stmt.get(), columns[0]),
            textColumn(stmt.get(), columns[1]),
            textColumn(stmt.get(), columns[2]),
            realColumn(stmt.get(), columns[3]),
            realColumn(stmt.get(), columns[4]),
        });
    }
    if (rc != SQLITE_DONE) {
        throw fail(rc);
    }
    return records;
}

std::vector<CityRecord> CityDatabase::findByCountry(const QString& country) {
    return select(byCountrySql, {country});
}

std::vector<CityRecord> CityDatabase::findByCountryAndCity(const QString& country,
                                                           const QString& city) {
    return select(byCountryAndCitySql, {country, city});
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
