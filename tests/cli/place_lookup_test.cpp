/*
 * Passes argument lists to the command line and compares the exit status, output and error text
 * that come back. Each test starts from a fixture whose context points at a small SQLite file made
 * from SQL. Some tests then point that context at another file, and the runs after that read the
 * new one. The searches come first, then the limits on output and options, and last the text and
 * files that must not reach the terminal raw or end without a clear message.
 */
#include "cli/command_line.h"
#include "command_line_run.h"
#include "support/qt_printers.h"
#include "support/world_db.h"

#include <QFile>
#include <gtest/gtest.h>

// Places as people type them (accents, a dotted İ, a region left off, an
// English name), "orvanta places" output, and world.db files that are
// damaged or hostile, on the command line.
namespace orvanta {
namespace {

using namespace Qt::Literals::StringLiterals;
using Result = testing::CommandLineResult;

// A world.db as the generator writes it: ASCII names, the table Names of
// other names (folded) and the trigram index PlaceSearch.
constexpr const char* lookupsSql = R"(
    CREATE TABLE World (id INTEGER PRIMARY KEY, code TEXT, Country TEXT, City TEXT,
                        latitude REAL, longitude REAL, TimeZone TEXT, elevation INTEGER);
    INSERT INTO World VALUES
        (1, 'CH', 'Switzerland', 'Zurich', 47.36667, 8.55, 'Europe/Zurich', 429),
        (2, 'BR', 'Brazil', 'Sao Paulo', -23.5475, -46.63611, 'America/Sao_Paulo', 769),
        (3, 'TR', 'Turkey', 'Istanbul', 41.01384, 28.94966, 'Europe/Istanbul', 39),
        (4, 'SA', 'Saudi Arabia', 'Makkah', 21.42664, 39.82563, 'Asia/Riyadh', 333),
        (5, 'US', 'United States of America', 'Mecca', 33.57219, -116.0782,
         'America/Los_Angeles', -57),
        (6, 'VN', 'Viet Nam', 'Hanoi (Hanoi)', 21.0245, 105.84117, 'Asia/Bangkok', 10),
        (7, 'VN', 'Viet Nam', 'Hanoi (Quan Cau Giay, Hanoi)', 20.32773, 106.01208,
         'Asia/Bangkok', NULL),
        (8, 'US', 'United States of America', 'York (Pennsylvania)', 39.9626, -76.72774,
         'America/New_York', 136),
        (9, 'US', 'United States of America', 'Dora', 33.72872, -87.09028, 'America/Chicago',
         NULL),
        (10, 'US', 'United States of America', 'Forks', 47.95036, -124.38549,
         'America/Los_Angeles', NULL),
        (11, 'PL', 'Poland', 'Lodz', 51.75, 19.46667, 'Europe/Warsaw', 200),
        (12, 'RU', 'Russian Federation', 'Moscow', 55.75222, 37.61556, 'Europe/Moscow', 144),
        (13, 'NO', 'Norway', 'Zurich Bay', NULL, 10.0, 'Europe/Oslo', NULL);
    CREATE TABLE Names (name TEXT, place INTEGER, PRIMARY KEY (name, place)) WITHOUT ROWID;
    INSERT INTO Names VALUES ('mecca', 4), ('makkah al mukarramah', 4), ('hanoi', 6),
        ('hanoi', 7), ('york', 8), ('moskva', 12);
    CREATE VIRTUAL TABLE PlaceSearch USING fts5(City, content='World', content_rowid='id',
                                                columnsize=0, tokenize='trigram');
    INSERT INTO PlaceSearch(PlaceSearch) VALUES ('rebuild');
)";

// A fresh fixture is built for each test, so a path changed in one test does not carry over to the
// next.
class PlaceLookupTest : public ::testing::Test {
protected:
    // Reads context at the moment of the call, so a test changes the database by setting
    // context.worldDbPath between two runs.
    Result run(const QStringList& arguments) { return testing::runOrvanta(arguments, context); }

    // Must stay declared before context: members are initialised in order of declaration, and the
    // initialiser of context calls world.database().
    testing::WorldDb world;
    // Date and locale are fixed here, so the expected texts do not depend on the day or the
    // machine the tests run on.
    CommandLineContext context{
        QDate(2026, 12, 16), QLocale(QLocale::English, QLocale::UnitedKingdom),
        world.database(QStringLiteral("lookups.db"), lookupsSql), QStringLiteral("1.3.1.97")};
};

// One table for --place: what was typed, and the place it names (or the
// start of the message that lists several, or nothing found).
TEST_F(PlaceLookupTest, NamesAreFoundAsPeopleTypeThem) {
    // A match can come from either table. "Mecca, Saudi Arabia" has no World row of that name, and
    // the Names row ('mecca', 4) leads to Makkah, while "Mecca, US" is row 5 itself. "Москва" has
    // to become the Latin "moskva" before the Names row for 12 can answer.
    const struct {
        const char* typed;
        const char* found; // "City in the country of Country", or the message's start
    } cases[] = {
        {"Zürich, Switzerland", "Zurich in the country of Switzerland"},
        {"ZÜRICH, switzerland", "Zurich in the country of Switzerland"},
        {"Zurich, Switzerland", "Zurich in the country of Switzerland"},
        {"São Paulo, Brazil", "Sao Paulo in the country of Brazil"},
        {"İstanbul, Turkey", "Istanbul in the country of Turkey"},
        {"ISTANBUL, Türkiye", "Istanbul in the country of Turkey"},
        {"Łódź, Poland", "Lodz in the country of Poland"},
        // Other names the file knows the place by, after its own names.
        {"Mecca, Saudi Arabia", "Makkah in the country of Saudi Arabia"},
        {"Mecca, US", "Mecca in the country of United States of America"},
        {"Москва, Russia", "Moscow in the country of Russian Federation"},
        // The "(Region)" left off.
        {"York, US", "York (Pennsylvania) in the country of United States of America"},
        {"Hanoi, Vietnam", "orvanta: --place 'Hanoi, Vietnam' matches 2 places in "},
        {"Qwxzvbn, Norway", "orvanta: --place 'Qwxzvbn, Norway' matches no place in "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Result r = run({"report", "--place", QString::fromUtf8(c.typed)});
        const QString found = QString::fromUtf8(c.found);
        // The program's own prefix tells the two kinds of expectation apart, so a new row needs no
        // extra flag: text starting with "orvanta: " is an error, anything else is the end of a
        // title.
        if (found.startsWith(u"orvanta: "_s)) {
            EXPECT_EQ(r.status, exitUsage);
            // Only the start is compared, because the message goes on after "in " with text that
            // the table does not hold.
            EXPECT_TRUE(r.err.startsWith(found)) << r.err.toStdString();
        } else {
            EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
            // The title is the first line of the output. Comparing its end proves that nothing
            // follows the country, and leaves the coordinates before the city out of this test.
            EXPECT_TRUE(r.out.section(u'\n', 0, 0).endsWith(u"for the city of "_s + found))
                << r.out.section(u'\n', 0, 0).toStdString();
        }
    }
    // An ambiguous name must give enough to choose by. The line holds the full stored name and the
    // coordinates cut to three decimals, 105.84117 as 105.841, with the leading break and the tabs
    // pinning the layout.
    const Result hanoi = run({"report", "--place", "Hanoi, Vietnam"});
    EXPECT_TRUE(hanoi.err.contains(u"\n  Hanoi (Hanoi), Viet Nam\t21.024\t105.841\n"_s))
        << hanoi.err.toStdString();
}

TEST_F(PlaceLookupTest, SuggestionsOfferTheOtherNamesAndTheNamesWithoutRegionFirst) {
    // Each expected text begins with "; did you mean: ", which pins the suggestion in first place
    // and leaves the rest of the list free. "Yrok" is near "York" but far from "York
    // (Pennsylvania)", so that row passes only if the name is also compared without its region.
    const struct {
        const char* typed;
        const char* first;
    } cases[] = {
        {"Makka, Saudi Arabia", "; did you mean: Makkah, Saudi Arabia"},
        {"Yrok, US", "; did you mean: York (Pennsylvania), United States of America"},
        {"Zurch, Switzerland", "; did you mean: Zurich, Switzerland"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Result r = run({"report", "--place", QString::fromUtf8(c.typed)});
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.first))) << r.err.toStdString();
    }
    // Mecca in California is offered after Makkah, not before.
    const Result r = run({"places", "Mecca, Saudi Arabia"});
    // The same words name Makkah outright with --place in the test above. Here places finds no
    // match for them, so the answer is expected in err as suggestions: the country typed decides
    // the order, ahead of the exact city name in another country.
    EXPECT_TRUE(
        r.err.contains(u"; did you mean: Makkah, Saudi Arabia; Mecca, United States of America"_s))
        << r.err.toStdString();
}

TEST_F(PlaceLookupTest, PlacesFoldsWhatIsTypedAndLeavesOutRowsWithoutCoordinates) {
    // "Zür" folds to "zur", which both Zurich and Zurich Bay hold, so the whole output is compared
    // to show that just one of them is listed.
    Result r = run({"places", "Zür"});
    EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
    // Zurich Bay has no latitude: not listed.
    EXPECT_EQ(r.out, u"Zurich, Switzerland\n"_s);
    // One letter is shorter than the three characters a trigram index needs, so this search cannot
    // be answered by PlaceSearch alone. York (Pennsylvania) holds an "e" too, which is why one
    // line is looked for and not the whole output.
    r = run({"places", "é"});
    EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"Mecca, United States of America\n"_s)) << r.out.toStdString();
    r = run({"places", "york, usa"});
    // The country may be typed in a short form, but the line printed carries the stored spelling
    // of both names, region included.
    EXPECT_EQ(r.out, u"York (Pennsylvania), United States of America\n"_s);
}

// A file with the same place n times over, each its own name.
QString manyPlacesSql(int n) {
    // This table has no id column and comes without Names and PlaceSearch, so the tests using it
    // also show that places works on World alone. At least one row is needed: with n at 0 the
    // statement would stop after VALUES.
    QString sql = u"CREATE TABLE World (code TEXT, Country TEXT, City TEXT, latitude REAL,"
                  " longitude REAL, TimeZone TEXT); INSERT INTO World VALUES "_s;
    for (int i = 1; i <= n; ++i) {
        // The number is padded to three digits so that sorting by text is also sorting by number:
        // unpadded, "Testville 10" would come before "Testville 2". The second argument ends the
        // last row with a semicolon and the others with a comma.
        sql += u"('NO', 'Norway', 'Testville %1', 60.0, 10.0, 'Europe/Oslo')%2"_s
                   .arg(i, 3, 10, QChar(u'0'))
                   .arg(i < n ? u","_s : u";"_s);
    }
    return sql;
}

TEST_F(PlaceLookupTest, PlacesShowsFiftyAndSaysHowManyMoreOrAllWithAll) {
    // 60 rows are ten above the fifty shown, which gives the "10 more" expected below.
    context.worldDbPath =
        world.database(QStringLiteral("many.db"), manyPlacesSql(60).toUtf8().constData());
    Result r = run({"places", "testville"});
    EXPECT_EQ(r.status, exitDone);
    QStringList lines = r.out.split(u'\n');
    // An ASSERT, because the indexes up to 50 below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 52) << r.out.toStdString(); // 50, the line, and the last '\n'
    EXPECT_EQ(lines[0], u"Testville 001, Norway"_s);
    EXPECT_EQ(lines[49], u"Testville 050, Norway"_s);
    EXPECT_EQ(lines[50], u"... and 10 more: give more of the name, or \"City, Country\" to "
                         "narrow it to a country, or --all to list them all"_s);
    EXPECT_TRUE(r.err.isEmpty());

    r = run({"places", "--all", "testville"});
    EXPECT_EQ(r.status, exitDone);
    lines = r.out.split(u'\n');
    // 60 names and the empty piece after the last line break make 61, which leaves no room for a
    // line about more.
    ASSERT_EQ(lines.size(), 61);
    EXPECT_EQ(lines[59], u"Testville 060, Norway"_s);

    // Exactly fifty: no line about more.
    context.worldDbPath =
        world.database(QStringLiteral("fifty.db"), manyPlacesSql(50).toUtf8().constData());
    // The limit itself is the edge to watch: a comparison off by one would cut a name or announce
    // 0 more.
    r = run({"places", "testville"});
    // Neither "Testville" nor "Norway" contains "more", so the whole output can be searched for
    // the word.
    EXPECT_EQ(r.out.count(u'\n'), 50);
    EXPECT_FALSE(r.out.contains(u"more"_s));
}

TEST_F(PlaceLookupTest, OptionsPlacesDoesNotUseAreRefused) {
    // The unwanted option stands after the text in some rows and before it in another, since its
    // position must not matter.
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"places", "york", "--zone", "UTC"}, "orvanta: places does not use --zone: drop it\n"},
        {{"places", "--format", "csv", "york"}, "orvanta: places does not use --format: drop it\n"},
        {{"places", "york", "--date", "2026-01-01"},
         "orvanta: places does not use --date: drop it\n"},
        {{"report", "--all"}, "orvanta: --all is for places only: drop it\n"},
        {{"qibla", "--all"}, "orvanta: --all is for places only: drop it\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_TRUE(r.out.isEmpty());
        // These messages name no file, so the whole text can be compared, line break included.
        EXPECT_EQ(r.err, QString::fromUtf8(c.error));
    }
}

TEST_F(PlaceLookupTest, ControlCharactersFromTheFileAndTheArgumentsAreReplaced) {
    // char(27) has SQLite build the escape character inside the stored name, so it reaches the
    // output from the file and not from the arguments.
    context.worldDbPath = world.database(QStringLiteral("escapes.db"), R"(
        CREATE TABLE World (code TEXT, Country TEXT, City TEXT, latitude REAL, longitude REAL,
                            TimeZone TEXT);
        INSERT INTO World VALUES
            ('NO', 'Norway', 'C' || char(27) || '[31mtl', 60.0, 10.0, 'Europe/Oslo'),
            ('NO', 'Norway', 'Oslo', 59.9, 10.7, 'Europe/Oslo');
    )");
    Result r = run({"places", "tl"});
    // Just the control character is replaced. The "[31m" after it stays as plain text, which has
    // no effect on a terminal without the escape.
    EXPECT_EQ(r.out, u"C\uFFFD[31mtl, Norway\n"_s);

    // The hex escape ends at "]", which is no hex digit, and \a is complete before the "d". The
    // string therefore holds two control characters, and two replacement characters are expected.
    const QString hostile = u"Lon\x1b]0;pwn\adon"_s;
    // Three routes to an error that repeats what was typed: a search, a place with a country and a
    // place without one.
    for (const QStringList& arguments :
         {QStringList{"places", hostile}, QStringList{"report", "--place", hostile + u", Norway"_s},
          QStringList{"report", "--place", hostile}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        r = run(arguments);
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_FALSE(r.err.contains(u'\x1b')) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(u'\a'));
        EXPECT_TRUE(r.err.contains(u"Lon\uFFFD]0;pwn\uFFFDdon"_s)) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(u'\n'));
    }
}

// Damaged and hostile files: each message names the file and the reason,
// ends with a line break, and the status is 1.
TEST_F(PlaceLookupTest, DamagedAndHostileFilesEndInAMessageLine) {
    QTemporaryDir dir;
    const QString truncated = dir.filePath(u"truncated.db"_s);
    const QString random = dir.filePath(u"random.db"_s);
    {
        // The inner block ends the lives of these QFile objects, which flushes and closes them
        // before the runs below open the files.
        QFile source(context.worldDbPath);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray whole = source.readAll();
        QFile half(truncated);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        // The first half keeps the SQLite header, so the file is still taken for a database and
        // fails later, on pages that are gone.
        half.write(whole.left(whole.size() / 2));
        QFile noise(random);
        ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
        QByteArray bytes(8192, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // A formula gives the same bytes on every run. The first is 13, so the file cannot
            // begin with the "SQLite format 3" header.
            bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
        }
        noise.write(bytes);
    }
    // The precision given to printf repeats the character, so a short statement stores a name of
    // 3,000,000 letters.
    const QString hostile = world.database(
        u"hostile.db"_s, "CREATE TABLE World (code TEXT, Country TEXT, City TEXT, latitude REAL,"
                         " longitude REAL); INSERT INTO World VALUES ('NO', 'Norway',"
                         " printf('%.*c', 3000000, 'z'), 60.0, 10.0);");
    // The first two reasons are SQLite's own words, and the third is about the length of a text in
    // a row.
    const struct {
        QString path;
        const char* reason;
    } files[] = {
        {truncated, "malformed"},
        {random, "file is not a database"},
        {hostile, "a row holds a text longer than"},
    };
    for (const auto& f : files) {
        context.worldDbPath = f.path;
        // Both commands read the file, and each must report the damage by itself.
        for (const QStringList& arguments :
             {QStringList{"places", "zzz"}, QStringList{"report", "--place", "Oslo, Norway"}}) {
            SCOPED_TRACE((f.path + u' ' + arguments.join(u' ')).toStdString());
            const Result r = run(arguments);
            // The arguments are in order and the file is at fault, so the status differs from the
            // exitUsage of a name that is not found.
            EXPECT_EQ(r.status, exitMessage);
            EXPECT_TRUE(r.err.contains(f.path + u": "_s)) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(f.reason))) << r.err.toStdString();
            EXPECT_TRUE(r.err.endsWith(u'\n')) << r.err.toStdString();
            // Exactly one line break ends the message, also where the reason comes from the
            // library.
            EXPECT_FALSE(r.err.endsWith(u"\n\n"_s)) << r.err.toStdString();
        }
    }
}

} // namespace
} // namespace orvanta
