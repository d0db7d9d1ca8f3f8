#pragma once

// A world.db of the test's own, in a temporary folder.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace orvanta::testing {

// A World table with what trips lookups up: apostrophes, mixed case, a name
// twice in one country, a NULL latitude, a country that the country list
// lacks, a name with commas, and columns the program does not read around the
// ones it does.
class WorldDb {
public:
    WorldDb() {
        create(path(), R"(
            CREATE TABLE World (id INTEGER PRIMARY KEY, code TEXT, Country TEXT, City TEXT,
                                latitude REAL, longitude REAL, population INTEGER);
            INSERT INTO World (code, Country, City, latitude, longitude) VALUES
                ('KW', 'Kuwait', 'Kuwait City', 29.36972, 47.97833),
                ('KW', 'Kuwait', 'Al-Fahaheel', 29.0825, 48.130278),
                ('KW', 'Kuwait', 'Salmiya', 29.3339, 48.0761),
                ('KW', 'Kuwait', 'Salmiya', 29.3420559, 48.0708),
                ('KW', 'Kuwait', 'Hawalli', NULL, 48.0286),
                ('KW', 'Kuwait', 'AL JAHRA', 29.3375, 47.6581),
                ('SA', 'Saudi Arabia', 'Jeddah', 21.5169, 39.2192),
                ('CI', 'Cote D''Ivoire (Ivory Coast)', 'Abidjan', 5.30966, -4.01266),
                ('CI', 'Cote D''Ivoire (Ivory Coast)', 'Man''s Town', 7.41251, -7.55383),
                ('AT', 'Atlantis', 'Poseidonia', 36.0, -25.0),
                ('GB', 'Great Britain (UK)', 'Warton (England, 54.147, -2.764)', 54.14715,
                 -2.76435),
                ('ZA', 'South Africa', 'Cape Town', -33.92584, 18.42322);
        )");
    }

    // Places with their zones, one of them a zone no computer knows.
    static constexpr const char* zonedSql = R"(
        CREATE TABLE World (code TEXT, Country TEXT, City TEXT, latitude REAL, longitude REAL,
                            TimeZone TEXT);
        INSERT INTO World VALUES
            ('NO', 'Norway', 'Oslo', 59.91273, 10.74609, 'Europe/Oslo'),
            ('KW', 'Kuwait', 'Al-Fahaheel', 29.0825, 48.130278, 'Asia/Kuwait'),
            ('XX', 'Nowhere', 'Old Town', 10.0, 10.0, 'Mars/Olympus'),
            ('XX', 'Nowhere', 'No Zone', 11.0, 11.0, NULL);
    )";

    QString path() const { return dir_.filePath(QStringLiteral("world.db")); }
    // A path in the same folder where nothing is.
    QString missing() const { return dir_.filePath(QStringLiteral("nowhere.db")); }
    // A database of its own made by `sql`, beside the world.
    QString database(const QString& name, const char* sql) const {
        const QString p = dir_.filePath(name);
        create(p, sql);
        return p;
    }
    // A plain file, for what is no database at all.
    QString file(const QString& name, const QByteArray& content) const {
        QFile f(dir_.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    }

private:
    static void create(const QString& path, const char* sql) {
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, &sqlite3_close);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
    }

    QTemporaryDir dir_;
};

}  // namespace orvanta::testing
