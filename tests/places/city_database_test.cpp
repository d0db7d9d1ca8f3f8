/*
 * Checks the SQLite-backed place lookups against database files that the tests write themselves.
 * The fixture rows are the single source: writeFixture() puts them into a World table, and
 * record() builds from the same rows what a lookup should return. Writing goes through short-lived
 * connections of the tests' own, while CityDatabase opens the finished file by its path. Other
 * tests write small tables by hand for elevations, bad coordinates and broken files, where a
 * lookup has to throw DbError. The search for world.db and the formatting of coordinates are
 * tested last and need no database.
 */
#include "places/city_database.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace orvanta {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CityRecord; inside the unnamed namespace it would not be found. An empty coordinate prints as
// NULL, which keeps it apart from a real 0 in a failure message.
void PrintTo(const CityRecord& r, std::ostream* os) {
    const auto number = [](std::optional<double> v) {
        return v ? std::to_string(*v) : std::string("NULL");
    };
    *os << '{' << r.code.toStdString() << ", " << r.country.toStdString() << ", "
        << r.city.toStdString() << ", " << number(r.latitude) << ", " << number(r.longitude) << ", "
        << r.timeZone.toStdString() << '}';
}

namespace {

// The fixture's World has an id, a population and its columns in another
// order than the program's record, so that reading by position shows up.
struct FixtureRow {
    // The texts are UTF-16 literals, so they can be bound to SQLite and turned into QString
    // without a detour through another encoding.
    const char16_t* country;
    const char16_t* city;
    const char16_t* code;
    // Longitude stands before latitude here, the reverse of CityRecord; keep that in mind when
    // adding a row.
    std::optional<double> longitude;
    std::optional<double> latitude;
    const char16_t* zone; // nullptr: NULL
};

// Rows in insertion (= database) order; the ids used below are 1-based.
const FixtureRow fixture[] = {
    {u"Kuwait", u"Kuwait City", u"KW", 47.97429, 29.367, u"Asia/Kuwait"},
    {u"Cote D'Ivoire (Ivory Coast)", u"Abidjan", u"CI", -4.00167, 5.35444, u"Africa/Abidjan"},
    {u"Kuwait", u"Al-Fahaheel", u"KW", 48.13028, 29.0825, u"Asia/Kuwait"},
    {u"United States of America", u"Springfield", u"US", -89.64371, 39.80172, u"America/Chicago"},
    {u"Great Britain (UK)", u"King's Lynn", u"GB", 0.39516, 52.75172, u"Europe/London"},
    {u"United States of America", u"Springfield", u"US", -93.29824, 37.21533, u"America/Chicago"},
    {u"Kuwait", u"Al Ahmadi", u"KW", 48.08389, std::nullopt, u"Asia/Kuwait"},
    {u"Kuwait", u"AL JAHRA", u"KW", 47.65806, 29.3375, nullptr},
    {u"Türkiye", u"İstanbul", u"TR", 28.94966, 41.01384, u"Europe/Istanbul"},
    // Either side of the 180th meridian, for the nearest-zone search.
    {u"Fiji", u"Labasa", u"FJ", 179.36451, -16.4332, u"Pacific/Fiji"},
    {u"Tonga", u"Somewhere east", u"TO", -179.0, -16.5, u"Pacific/Tongatapu"},
    {u"Bahrain", u"Manama", u"BH", 50.58605, 26.22787, u""},
};

// Says whether World has the TimeZone column. A test has to pass the same value to writeFixture()
// and record(), or the expected zones will not match the file.
enum class Zones { absent, present };

// Builds the record a lookup should return for a row. The id counts from 1, so record(3) reads
// fixture[2], Al-Fahaheel; an id outside 1 to 12 would read past the array, as nothing checks it.
// Without the column, and for a row whose zone is nullptr, the expected zone is an empty string.
CityRecord record(int id, Zones zones = Zones::absent) {
    const FixtureRow& row = fixture[id - 1];
    return CityRecord{QString::fromUtf16(row.code),
                      QString::fromUtf16(row.country),
                      QString::fromUtf16(row.city),
                      row.latitude,
                      row.longitude,
                      zones == Zones::present && row.zone ? QString::fromUtf16(row.zone) : QString()};
}

// sqlite3_close refuses to close a connection that still has unfinalized statements, so a
// statement's owner must be declared after the connection's owner and thus be destroyed first.
struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

// Opens path for writing and creates the file if there is none. The caller owns the connection,
// and it is closed when the returned pointer goes out of scope.
std::unique_ptr<sqlite3, Closer> openForWriting(const QString& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Ownership is taken before the result is checked, because SQLite usually hands out a handle
    // even when opening fails, and that handle must be closed too. It is also what sqlite3_errmsg
    // reads the reason from.
    std::unique_ptr<sqlite3, Closer> owned(db);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db);
    // A throw-away file needs no flush to disk.
    sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    return owned;
}

// Runs one or more statements separated by semicolons on a connection of its own, which is closed
// on return, so the file is complete before a CityDatabase opens it.
void exec(const QString& path, const char* sql) {
    auto db = openForWriting(path);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    // SQLite allocates the message, so SQLite has to free it. After a success the pointer is null,
    // and freeing null does nothing.
    sqlite3_free(error);
}

// Writes the fixture World into path, replacing any World already there; with
// or without a TimeZone column (an older world.db has none).
void writeFixture(const QString& path, Zones zones = Zones::absent) {
    const bool withZones = zones == Zones::present;
    // The id is never bound in the inserts below. As an INTEGER PRIMARY KEY SQLite numbers it
    // itself, from 1 in a new table, which gives the ids that the tests pass to record().
    exec(path, withZones ? "DROP TABLE IF EXISTS World;"
                           "CREATE TABLE World(id INTEGER PRIMARY KEY, Country TEXT, TimeZone TEXT,"
                           " City TEXT, code TEXT, longitude REAL, latitude REAL, population INTEGER)"
                         : "DROP TABLE IF EXISTS World;"
                           "CREATE TABLE World(id INTEGER PRIMARY KEY, Country TEXT, City TEXT,"
                           " code TEXT, longitude REAL, latitude REAL, population INTEGER)");
    auto db = openForWriting(path);
    sqlite3_stmt* raw = nullptr;
    // TimeZone is bound last among the parameters, so numbers 1 to 5 mean the same in both
    // statements and only number 6 depends on the column.
    ASSERT_EQ(sqlite3_prepare_v2(db.get(),
                                 withZones ? "INSERT INTO World(Country, City, code, longitude,"
                                             " latitude, TimeZone, population)"
                                             " VALUES (?, ?, ?, ?, ?, ?, 1000)"
                                           : "INSERT INTO World(Country, City, code, longitude,"
                                             " latitude, population) VALUES (?, ?, ?, ?, ?, 1000)",
                                 -1, &raw, nullptr),
              SQLITE_OK);
    std::unique_ptr<sqlite3_stmt, Finalizer> insert(raw);
    for (const FixtureRow& row : fixture) {
        // A statement that has been stepped must be reset before it takes new values. Resetting
        // keeps the old bindings, so NULL has to be bound explicitly: otherwise Al Ahmadi, which
        // has no latitude, would inherit 37.21533 from the Springfield row before it.
        sqlite3_reset(insert.get());
        // SQLITE_STATIC makes SQLite use the text without copying it, which is allowed because
        // literals live as long as the program. The -1 means up to the terminating zero.
        sqlite3_bind_text16(insert.get(), 1, row.country, -1, SQLITE_STATIC);
        sqlite3_bind_text16(insert.get(), 2, row.city, -1, SQLITE_STATIC);
        sqlite3_bind_text16(insert.get(), 3, row.code, -1, SQLITE_STATIC);
        for (int column : {4, 5}) {
            const auto value = column == 4 ? row.longitude : row.latitude;
            if (value) {
                sqlite3_bind_double(insert.get(), column, *value);
            } else {
                sqlite3_bind_null(insert.get(), column);
            }
        }
        if (withZones) {
            if (row.zone) {
                sqlite3_bind_text16(insert.get(), 6, row.zone, -1, SQLITE_STATIC);
            } else {
                sqlite3_bind_null(insert.get(), 6);
            }
        }
        ASSERT_EQ(sqlite3_step(insert.get()), SQLITE_DONE) << sqlite3_errmsg(db.get());
    }
}

// Gives each test a temporary folder of its own, deleted with the fixture. The path is built from
// dir, so dir must stay declared before it.
class CityDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("world.db"));
};

// Country and city must match as a whole, apart from the case of A-Z: a space at either end, a %
// or a quote is ordinary text and finds nothing. The cases run on both table layouts with the same
// ids.
TEST_F(CityDatabaseTest, LooksUpWholeValuesUnderNocase) {
    struct Case {
        QString country;
        std::optional<QString> city; // none: the country-only lookup
        std::vector<int> ids;
    };
    const Case cases[] = {
        // Database order, not sorted by city.
        {u"kuwait"_s, {}, {1, 3, 7, 8}},
        {u"KUWAIT"_s, {}, {1, 3, 7, 8}},
        {u" Kuwait"_s, {}, {}},
        {u"Kuwait "_s, {}, {}},
        {u"Kuw%"_s, {}, {}},
        {u""_s, {}, {}},
        {u"Cote D'Ivoire (Ivory Coast)"_s, {}, {2}},
        {u"cote d'ivoire (ivory coast)"_s, u"ABIDJAN"_s, {2}},
        {u"Kuwait"_s, u"al-fahaheel"_s, {3}},
        {u"Kuwait"_s, u"Al Jahra"_s, {8}},
        {u"Great Britain (UK)"_s, u"King's Lynn"_s, {5}},
        {u"United States of America"_s, u"Springfield"_s, {4, 6}},
        // A city restricts even when it is empty or belongs elsewhere.
        {u"Kuwait"_s, u""_s, {}},
        {u"Kuwait"_s, u"Springfield"_s, {}},
        {u"x' OR '1'='1"_s, {}, {}},
        {u"Kuwait"_s, u"x' OR '1'='1"_s, {}},
        {u"Kuwait' --"_s, {}, {}},
        // NOCASE folds A-Z only; the rest must come back exactly as stored.
        {u"Türkiye"_s, u"İstanbul"_s, {9}},
        {u"TÜRKIYE"_s, {}, {}},
    };
    // A file without the TimeZone column looks up alike, only without zones.
    for (const Zones zones : {Zones::absent, Zones::present}) {
        SCOPED_TRACE(zones == Zones::present ? "with TimeZone" : "without TimeZone");
        QFile::remove(path);
        writeFixture(path, zones);
        CityDatabase db(path);
        for (const Case& c : cases) {
            std::vector<CityRecord> expected;
            for (int id : c.ids) {
                expected.push_back(record(id, zones));
            }
            // An absent city and an empty one take different methods: without a city Kuwait gives
            // four rows, with the city "" none. The vectors are compared in order, so a lookup
            // that sorted its rows would fail.
            const auto found =
                c.city ? db.findByCountryAndCity(c.country, *c.city) : db.findByCountry(c.country);
            EXPECT_EQ(found, expected) << "country '" << c.country.toStdString() << "', city '"
                                       << c.city.value_or(u"<none>"_s).toStdString() << "'";
        }
    }
}

TEST_F(CityDatabaseTest, NearestZoneWithinADegree) {
    writeFixture(path, Zones::present);
    CityDatabase db(path);
    struct Case {
        const char* what;
        double latitude;
        double longitude;
        const char16_t* zone; // empty: none
    };
    // The search has to treat longitude as a circle. From -179.9 to Labasa at 179.36451 plain
    // subtraction gives about 359.26 degrees, while the way across the meridian is about 0.74
    // degrees of longitude, which cos(16.5°) shortens to roughly 0.7 degrees of arc. The King's
    // Lynn pair brackets the limit of one degree from both sides.
    const Case cases[] = {
        {"on a place", 29.0825, 48.13028, u"Asia/Kuwait"},
        {"0.9 degrees south of King's Lynn", 52.75172 - 0.9, 0.39516, u"Europe/London"},
        {"1.1 degrees south of King's Lynn", 52.75172 - 1.1, 0.39516, u""},
        // 0.7 degrees of arc west of Labasa across the meridian, against 0.9
        // to the place on the point's own side.
        {"nearest across the 180th meridian", -16.5, -179.9, u"Pacific/Fiji"},
        {"the same point as 180.1 E", -16.5, 180.1, u"Pacific/Fiji"},
        // Al Jahra (NULL zone) is nearest, Kuwait City next.
        {"places without a zone are passed over", 29.3375, 47.65806, u"Asia/Kuwait"},
        // Manama's zone is empty and no other place is near.
        {"an empty zone is none", 26.22787, 50.58605, u""},
        {"far from every place", 10.0, 10.0, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.nearestTimeZone(c.latitude, c.longitude), QString::fromUtf16(c.zone))
            << c.what;
    }
}

TEST_F(CityDatabaseTest, NoNearestZoneWithoutTheColumn) {
    writeFixture(path, Zones::absent);
    CityDatabase db(path);
    // A missing TimeZone column means "no zone" and does not throw, unlike a missing coordinate
    // column. The lookup after it shows that the same object goes on working.
    EXPECT_EQ(db.nearestTimeZone(29.0825, 48.13028), QString());
    EXPECT_EQ(db.findByCountry(u"Kuwait"_s).size(), 4u);
}

TEST_F(CityDatabaseTest, NullCoordinateStaysEmpty) {
    writeFixture(path);
    CityDatabase db(path);
    const auto found = db.findByCountryAndCity(u"Kuwait"_s, u"Al Ahmadi"_s);
    ASSERT_EQ(found.size(), 1u);
    // NULL must not turn into 0, which would be a place on the equator. The longitude of the same
    // row is still read, so one empty coordinate does not discard the other.
    EXPECT_FALSE(found[0].latitude.has_value());
    EXPECT_EQ(found[0].longitude, 48.08389);
    EXPECT_EQ(coordinateText(found[0].latitude, QLocale::c()), QString());
}

// The elevation column is read when the file has one; a file without it (an
// older world.db) and values no place has give none.
TEST_F(CityDatabaseTest, ElevationIsReadWhereTheFileHasIt) {
    // Columns declared without a type store values as they are given, so 'high' stays a text and
    // 124.6 a fraction. The expected results follow from that: 124.6 is rounded to 125, the text
    // and -9999 count as no elevation, and -400 is kept, so being negative alone does not rule a
    // value out.
    exec(path, "CREATE TABLE World(code TEXT, Country TEXT, City TEXT, latitude, longitude,"
               " elevation);"
               "INSERT INTO World VALUES"
               " ('NO', 'Norway', 'Oslo', 59.9, 10.7, 23),"
               " ('NO', 'Norway', 'Bergen', 60.4, 5.3, NULL),"
               " ('NO', 'Norway', 'Tromso', 69.6, 18.9, 'high'),"
               " ('NO', 'Norway', 'Hamar', 60.8, 11.1, 124.6),"
               " ('NO', 'Norway', 'Nowhere', 60.8, 11.1, -9999),"
               " ('IL', 'Israel', 'Ein Bokek', 31.2, 35.4, -400)");
    CityDatabase db(path);
    const std::pair<const char16_t*, std::optional<int>> cases[] = {
        {u"Oslo", 23},   {u"Bergen", std::nullopt},  {u"Tromso", std::nullopt},
        {u"Hamar", 125}, {u"Nowhere", std::nullopt}, {u"Ein Bokek", -400},
    };
    for (const auto& [city, metres] : cases) {
        // The city is a bare pointer, and comparing it with a literal would compare addresses; the
        // string_view compares the characters.
        const auto found = db.findByCountryAndCity(
            city == std::u16string_view(u"Ein Bokek") ? u"Israel"_s : u"Norway"_s,
            QString::fromUtf16(city));
        ASSERT_EQ(found.size(), 1u) << QString::fromUtf16(city).toStdString();
        EXPECT_EQ(found[0].elevation, metres) << QString::fromUtf16(city).toStdString();
    }
    // Replaces World while the first CityDatabase is still open. This works only because a
    // finished lookup leaves no read lock behind; with one held, the DROP would fail as busy.
    writeFixture(path);
    CityDatabase older(path);
    const auto found = older.findByCountryAndCity(u"Kuwait"_s, u"Al-Fahaheel"_s);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].elevation.has_value());
}

// Files a user or an attacker may put where world.db is looked for: each
// fails with SQLite's reason, and none makes a lookup run for ever.
TEST_F(CityDatabaseTest, DamagedFilesFailWithTheirReasonAndNoQueryRunsAway) {
    QFile good(path);
    writeFixture(path);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    good.close();
    QByteArray random(4096, '\0');
    // The bytes come from a formula, so each run tests the same content. It starts with 13, then
    // 7932 % 251 = 151, which is not how an SQLite header begins.
    for (qsizetype i = 0; i < random.size(); ++i) {
        random[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    // An ASSERT in here leaves only the lambda, not the test that calls it.
    const auto writeFile = [](const QString& p, const QByteArray& content) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };
    // The cases fail at different depths. SQLite takes a file of zero bytes for an empty database,
    // so there only the table is missing, while half a file still has a valid header but has lost
    // pages that it refers to.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        const char* reason;
    } cases[] = {
        {"empty", [&](const QString& p) { writeFile(p, {}); }, "no such table: World"},
        {"truncated", [&](const QString& p) { writeFile(p, whole.left(whole.size() / 2)); },
         "malformed"},
        {"random", [&](const QString& p) { writeFile(p, random); }, "file is not a database"},
        {"a folder", [](const QString& p) { QDir().mkpath(p); }, "disk I/O error"},
        {"a view that recurses for ever",
         [](const QString& p) {
             // Creating the view does not run it. The recursion has no end condition and starts
             // only when a lookup selects from World, so nothing but the time limit can end that
             // lookup.
             exec(p, "CREATE VIEW World AS WITH RECURSIVE r(code, Country, City, latitude, "
                     "longitude) AS (SELECT 'KW', 'Kuwait', 'x', 1.0, 1.0 UNION ALL SELECT code, "
                     "Country, City || 'x', latitude, longitude FROM r) SELECT * FROM r");
         },
         "a query ran longer than 0.2 seconds and was stopped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = dir.filePath(QString::fromLatin1(c.name));
        c.make(p);
        // The 200 is the time limit in milliseconds, which the message gives as 0.2 seconds. The
        // object is built outside the try, so the error has to come from the lookup and not from
        // the constructor.
        CityDatabase db(p, 200);
        try {
            db.findByCountry(u"Kuwait"_s);
            ADD_FAILURE() << "no DbError";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

// Coordinates that are no numbers on Earth: NULL and texts stay empty (a text
// is not read as 0), and usablePlaces leaves such rows out and counts them.
TEST_F(CityDatabaseTest, RowsWithoutUsableCoordinatesAreLeftOutAndCounted) {
    // Five of the seven rows are unusable: NULL, a text, a latitude of 95, a longitude of -180.5,
    // and 1e999, which overflows to infinity. The last row lies exactly on the limits, -90 and
    // 180, and counts as usable.
    exec(path, "CREATE TABLE World(code TEXT, Country TEXT, City TEXT, latitude, longitude);"
               "INSERT INTO World VALUES"
               " ('NO', 'Norway', 'Oslo', 59.9, 10.7),"
               " ('NO', 'Norway', 'Oslo', 59.9, NULL),"
               " ('NO', 'Norway', 'Oslo', 'north', 10.7),"
               " ('NO', 'Norway', 'Oslo', 95.0, 10.7),"
               " ('NO', 'Norway', 'Oslo', 59.9, -180.5),"
               " ('NO', 'Norway', 'Oslo', 1e999, 10.7),"
               " ('NO', 'Norway', 'Oslo', -90, 180)");
    CityDatabase db(path);
    const std::vector<CityRecord> all = db.findByCountryAndCity(u"Norway"_s, u"Oslo"_s);
    // The lookup itself returns all seven rows; leaving some out is the work of usablePlaces
    // alone.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_FALSE(all[2].latitude.has_value()) << "'north' is no latitude";
    // Starts at a value that no count can have, so a function that left it unset would be noticed.
    int skipped = -1;
    const std::vector<CityRecord> usable = usablePlaces(all, skipped);
    EXPECT_EQ(skipped, 5);
    ASSERT_EQ(usable.size(), 2u);
    EXPECT_EQ(usable[0].latitude, 59.9);
    EXPECT_EQ(usable[1].longitude, 180.0);
}

TEST_F(CityDatabaseTest, KeepsItsConnectionOnceOpen) {
    writeFixture(path);
    CityDatabase db(path);
    // This lookup has to come before the file is removed, since it makes sure that the connection
    // is open. On Unix an open file stays readable after its name is gone.
    ASSERT_EQ(db.findByCountry(u"Kuwait"_s).size(), 4u);
    // The open connection still reads the file it opened.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(db.findByCountry(u"Kuwait"_s).size(), 4u);
}

// One CityDatabase per case fails three times and must then answer from the mended file, so a
// failed lookup may not leave it in a state that lasts.
TEST_F(CityDatabaseTest, ErrorsThrowAndALaterLookupRecovers) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything and get the path
        // as their argument.
        void (*spoil)(const QString& path);
        const char* message;
        bool replaceFile; // the user puts a new file in place, else repairs this one
    };
    const Case cases[] = {
        {"missing file", [](const QString&) {}, "unable to open database file", true},
        {"not a database",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             for (int i = 0; i < 100; ++i) {
                 f.write("Kuwait;Al-Fahaheel;29.0825;48.1303\n");
             }
         },
         "file is not a database", true},
        {"no World table", [](const QString& p) { exec(p, "CREATE TABLE Places(name TEXT)"); },
         "no such table: World", false},
        {"column missing",
         [](const QString& p) {
             exec(p, "CREATE TABLE World(code TEXT, Country TEXT, City TEXT, latitude REAL);"
                     "INSERT INTO World VALUES ('KW', 'Kuwait', 'Kuwait City', 29.367)");
         },
         "no such column: longitude", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        c.spoil(path);
        // False only for the missing file. Comparing with it afterwards covers both sides: the
        // failed lookups neither create a file nor delete one.
        const bool existed = QFile::exists(path);
        CityDatabase db(path);
        // The first two rounds repeat the country lookup, to show that the second failure gives
        // the same reason as the first; the third uses the nearest-zone search.
        for (int attempt = 0; attempt < 3; ++attempt) {
            try {
                // The nearest-zone search fails alike: a broken file is no
                // "no zone known".
                if (attempt == 2) {
                    db.nearestTimeZone(29.0825, 48.13028);
                } else {
                    db.findByCountry(u"Kuwait"_s);
                }
                ADD_FAILURE() << "no DbError";
            } catch (const DbError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
        // Read-only: a lookup never creates the file.
        EXPECT_EQ(QFile::exists(path), existed);

        // Text that is no database has to go first, as writeFixture() could not open it. The new
        // file is a different one under the same path, so after the failure the object must open
        // the path again. In the other two cases World is replaced within the same file.
        if (c.replaceFile) {
            QFile::remove(path);
        }
        writeFixture(path);
        EXPECT_EQ(db.findByCountry(u"Kuwait"_s).size(), 4u);
    }
}

// The working directory wins over the program's own folder, and that over share/orvanta next to
// bin. The last place is not passed in: it has to be derived from the program's folder, prefix/bin
// giving prefix/share/orvanta.
TEST(LocateWorldDb, FirstExistingOfWorkingDirExecutableDirAndShare) {
    struct Case {
        const char* name;
        QStringList present; // relative to the temporary root; a trailing '/' makes a folder
        QString expected;    // relative to the root, empty for none
    };
    const Case cases[] = {
        {"all three",
         {u"work/world.db"_s, u"prefix/bin/world.db"_s, u"prefix/share/orvanta/world.db"_s},
         u"work/world.db"_s},
        {"beside the program",
         {u"prefix/bin/world.db"_s, u"prefix/share/orvanta/world.db"_s},
         u"prefix/bin/world.db"_s},
        {"installed only",
         {u"prefix/share/orvanta/world.db"_s},
         u"prefix/share/orvanta/world.db"_s},
        {"a folder is no file",
         {u"work/world.db/"_s, u"prefix/share/orvanta/world.db"_s},
         u"prefix/share/orvanta/world.db"_s},
        {"none", {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        QDir dir(root.path());
        // Both folders exist in every case, so only the files decide the result.
        ASSERT_TRUE(dir.mkpath(u"work"_s) && dir.mkpath(u"prefix/bin"_s));
        for (const QString& p : c.present) {
            if (p.endsWith(u'/')) {
                ASSERT_TRUE(dir.mkpath(p));
                continue;
            }
            // Makes the parent folder, which prefix/share/orvanta needs; opening the file for
            // writing then creates it empty, and its existence is all that counts here.
            ASSERT_TRUE(dir.mkpath(QFileInfo(dir.filePath(p)).path()));
            QFile f(dir.filePath(p));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // "None" needs its own branch, because filePath() with an empty name would give the root
        // folder instead of an empty string.
        const QString expected = c.expected.isEmpty() ? QString() : dir.filePath(c.expected);
        EXPECT_EQ(locateWorldDb(dir.filePath(u"work"_s), dir.filePath(u"prefix/bin"_s)), expected);
    }
}

TEST(CoordinateText, ThreeDecimalsInTheLocalesFormWithoutGroups) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The value is rounded to three decimals and zeros at the end are kept: -4.00167 gives -4.002,
    // and 48.13028 gives 48,130 in German. The locale supplies the decimal sign but no thousands
    // separator, so 12345.6789 becomes 12345.679. No value gives an empty text.
    const std::tuple<std::optional<double>, QLocale, const char*> cases[] = {
        {29.3420559, english, "29.342"},    {48.13028, german, "48,130"},
        {-4.00167, english, "-4.002"},      {0.0, english, "0.000"},
        {12345.6789, english, "12345.679"}, {-12345.6789, german, "-12345,679"},
        {std::nullopt, english, ""},
    };
    for (const auto& [value, locale, text] : cases) {
        EXPECT_EQ(coordinateText(value, locale), QString::fromUtf8(text));
    }
}

} // namespace
} // namespace orvanta
