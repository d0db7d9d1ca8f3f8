/*
 * Checks city lookups against real SQLite files written to a temporary folder, and apart from
 * those the search for the database file and the formatting of coordinates. The lookup tests build
 * a file from one fixed row array through connections of their own, which are closed again before
 * the lookup object reads the file. Expected records come from the same array by 1-based id, so a
 * row edited there changes both sides together. The file has to be in place before a lookup that
 * should succeed, but not before the lookup object is constructed.
 */
#include "settings/city_database.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace orvanta {

// Stays outside the unnamed namespace below, because gtest finds a printer by argument-dependent
// lookup in the record type's own namespace; further in, failures would no longer print through
// it.
void PrintTo(const CityRecord& r, std::ostream* os) {
    // An absent coordinate prints as NULL, so it can't be mistaken for a real 0, which prints as
    // 0.000000.
    const auto number = [](std::optional<double> v) {
        return v ? std::to_string(*v) : std::string("NULL");
    };
    *os << '{' << r.code.toStdString() << ", " << r.country.toStdString() << ", "
        << r.city.toStdString() << ", " << number(r.latitude) << ", " << number(r.longitude) << '}';
}

namespace {

// The fixture's World has an id, a population and its five columns in another
// order than the program's record, so that reading by position shows up.
struct FixtureRow {
    // The texts are zero-terminated literals that live as long as the program; the unsized,
    // uncopied binding in writeFixture relies on both.
    const char16_t* country;
    const char16_t* city;
    const char16_t* code;
    std::optional<double> longitude;
    std::optional<double> latitude;
};

// Rows in insertion (= database) order; the ids used below are 1-based.
const FixtureRow fixture[] = {
    {u"Kuwait", u"Kuwait City", u"KW", 47.97429, 29.367},
    {u"Cote D'Ivoire (Ivory Coast)", u"Abidjan", u"CI", -4.00167, 5.35444},
    {u"Kuwait", u"Al-Fahaheel", u"KW", 48.13028, 29.0825},
    {u"United States of America", u"Springfield", u"US", -89.64371, 39.80172},
    {u"Great Britain (UK)", u"King's Lynn", u"GB", 0.39516, 52.75172},
    {u"United States of America", u"Springfield", u"US", -93.29824, 37.21533},
    {u"Kuwait", u"Al Ahmadi", u"KW", 48.08389, std::nullopt},
    {u"Kuwait", u"AL JAHRA", u"KW", 47.65806, 29.3375},
    {u"Türkiye", u"İstanbul", u"TR", 28.94966, 41.01384},
};

// Takes ids from 1 to 9 without checking: record(3) reads fixture[2], Al-Fahaheel. Fields are
// matched by name, which turns the row's longitude-first order into the record's latitude-first
// one.
CityRecord record(int id) {
    const FixtureRow& row = fixture[id - 1];
    return CityRecord{QString::fromUtf16(row.code), QString::fromUtf16(row.country),
                      QString::fromUtf16(row.city), row.latitude, row.longitude};
}

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
// A statement has to be finalized before its connection closes, since sqlite3_close refuses with
// SQLITE_BUSY while one is left. Owners must therefore be declared connection first, statement
// second, as they are destroyed in reverse.
struct Finalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

std::unique_ptr<sqlite3, Closer> openForWriting(const QString& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must be closed too. So it
    // gets its owner before the result is checked, and the error text can still be read from it.
    std::unique_ptr<sqlite3, Closer> owned(db);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db);
    // A throw-away file needs no flush to disk.
    sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    return owned;
}

// Opens and closes a connection for each call, so nothing stays locked for the next user of the
// file. The sql may hold several statements separated by semicolons.
void exec(const QString& path, const char* sql) {
    auto db = openForWriting(path);
    char* error = nullptr;
    // The error pointer stays null on success; it is streamed only when the check fails, and
    // sqlite3_free accepts null.
    EXPECT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
}

// Writes the fixture World into path, replacing any World already there.
void writeFixture(const QString& path) {
    // The DROP lets this repair a database with a wrong World table, but it can't turn a file that
    // is no database into one; such a file has to be removed first.
    exec(path, "DROP TABLE IF EXISTS World;"
               "CREATE TABLE World(id INTEGER PRIMARY KEY, Country TEXT, City TEXT, code TEXT,"
               " longitude REAL, latitude REAL, population INTEGER)");
    auto db = openForWriting(path);
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.get(),
                                 "INSERT INTO World(Country, City, code, longitude, latitude,"
                                 " population) VALUES (?, ?, ?, ?, ?, 1000)",
                                 -1, &raw, nullptr),
              SQLITE_OK);
    std::unique_ptr<sqlite3_stmt, Finalizer> insert(raw);
    for (const FixtureRow& row : fixture) {
        // A statement that has been stepped refuses new bindings until it is reset. On the first
        // pass this does nothing.
        sqlite3_reset(insert.get());
        sqlite3_bind_text16(insert.get(), 1, row.country, -1, SQLITE_STATIC);
        sqlite3_bind_text16(insert.get(), 2, row.city, -1, SQLITE_STATIC);
        sqlite3_bind_text16(insert.get(), 3, row.code, -1, SQLITE_STATIC);
        for (int column : {4, 5}) {
            // Parameter 4 is longitude and 5 is latitude, following the column list of the INSERT.
            const auto value = column == 4 ? row.longitude : row.latitude;
            if (value) {
                sqlite3_bind_double(insert.get(), column, *value);
            } else {
                // Bindings survive a reset, so without this Al Ahmadi would inherit latitude
                // 37.21533 from the Springfield row before it.
                sqlite3_bind_null(insert.get(), column);
            }
        }
        // A failed ASSERT leaves just this function; the calling test runs on with the rows
        // written so far.
        ASSERT_EQ(sqlite3_step(insert.get()), SQLITE_DONE) << sqlite3_errmsg(db.get());
    }
}

class CityDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
    // Initialized from dir, so it must stay declared after it.
    const QString path = dir.filePath(QStringLiteral("world.db"));
};

TEST_F(CityDatabaseTest, LooksUpWholeValuesUnderNocase) {
    writeFixture(path);
    CityDatabase db(path);

    struct Case {
        QString country;
        // No value and an empty string differ here: the first picks findByCountry, the second
        // searches for a city with an empty name.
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
    for (const Case& c : cases) {
        std::vector<CityRecord> expected;
        for (int id : c.ids) {
            expected.push_back(record(id));
        }
        const auto found =
            c.city ? db.findByCountryAndCity(c.country, *c.city) : db.findByCountry(c.country);
        // Comparing whole vectors checks the number of records, their order and their fields at
        // once, so both Springfields must come back with id 4 first.
        EXPECT_EQ(found, expected) << "country '" << c.country.toStdString() << "', city '"
                                   << c.city.value_or(u"<none>"_s).toStdString() << "'";
    }
}

TEST_F(CityDatabaseTest, NullCoordinateStaysEmpty) {
    writeFixture(path);
    CityDatabase db(path);
    const auto found = db.findByCountryAndCity(u"Kuwait"_s, u"Al Ahmadi"_s);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].latitude.has_value());
    EXPECT_EQ(found[0].longitude, 48.08389);
    // An absent latitude becomes empty text, not "0.000", which would be a place on the equator.
    EXPECT_EQ(coordinateText(found[0].latitude, QLocale::c()), QString());
}

TEST_F(CityDatabaseTest, KeepsItsConnectionOnceOpen) {
    writeFixture(path);
    CityDatabase db(path);
    // This lookup has to come before the removal: the connection is opened by a lookup, not by the
    // constructor.
    ASSERT_EQ(db.findByCountry(u"Kuwait"_s).size(), 4u);
    // The open connection still reads the file it opened.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(db.findByCountry(u"Kuwait"_s).size(), 4u);
}

TEST_F(CityDatabaseTest, ErrorsThrowAndALaterLookupRecovers) {
    struct Case {
        const char* name;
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
             // Repeated to 3500 bytes, well beyond the 100-byte header by which SQLite recognises
             // a database.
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
        // Clears what the previous case left; "missing file" depends on it, as its spoil step does
        // nothing.
        QFile::remove(path);
        c.spoil(path);
        const bool existed = QFile::exists(path);
        // Constructed outside the try block: a bad file must show up at the lookup, not here.
        CityDatabase db(path);
        // The second attempt shows that a failed lookup leaves nothing behind that changes the
        // next one's error.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                db.findByCountry(u"Kuwait"_s);
                ADD_FAILURE() << "no DbError";
            } catch (const DbError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
        // Read-only: a lookup never creates the file.
        EXPECT_EQ(QFile::exists(path), existed);

        if (c.replaceFile) {
            QFile::remove(path);
        }
        writeFixture(path);
        // Asks the same object as before, so recovery must work without constructing a new one.
        EXPECT_EQ(db.findByCountry(u"Kuwait"_s).size(), 4u);
    }
}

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
        // Both folders passed to the search exist in each case; the share folder is made just
        // where a case lists something in it.
        ASSERT_TRUE(dir.mkpath(u"work"_s) && dir.mkpath(u"prefix/bin"_s));
        for (const QString& p : c.present) {
            if (p.endsWith(u'/')) {
                ASSERT_TRUE(dir.mkpath(p));
                continue;
            }
            ASSERT_TRUE(dir.mkpath(QFileInfo(dir.filePath(p)).path()));
            QFile f(dir.filePath(p));
            // Opening for writing creates an empty file, so a candidate is judged by being a file,
            // not by its contents.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QString expected = c.expected.isEmpty() ? QString() : dir.filePath(c.expected);
        // The share folder isn't passed in: it has to be derived from the executable's, prefix/bin
        // leading to prefix/share/orvanta. Paths are compared as text, so a result still
        // containing ".." would fail.
        EXPECT_EQ(locateWorldDb(dir.filePath(u"work"_s), dir.filePath(u"prefix/bin"_s)), expected);
    }
}

TEST(CoordinateText, ThreeDecimalsInTheLocalesFormWithoutGroups) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const std::tuple<std::optional<double>, QLocale, const char*> cases[] = {
        {29.3420559, english, "29.342"},    {48.13028, german, "48,130"},
        {-4.00167, english, "-4.002"},      {0.0, english, "0.000"},
        {12345.6789, english, "12345.679"}, {-12345.6789, german, "-12345,679"},
        {std::nullopt, english, ""},
    };
    for (const auto& [value, locale, text] : cases) {
        // Rounding and padding both show: -4.00167 gives -4.002, while 48.13028 keeps its last
        // zero as 48,130. With group separators 12345.6789 would read 12,345.679 in English.
        EXPECT_EQ(coordinateText(value, locale), QString::fromUtf8(text));
    }
}

} // namespace
} // namespace orvanta
