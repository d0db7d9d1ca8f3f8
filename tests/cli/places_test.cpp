/*
 * Checks how a typed city and country are matched to rows of a small database, first through the
 * title of a report and then through the lists that places prints. The rows share names and near
 * names on purpose, so each expected text shows which row was chosen or in what order several are
 * offered. Tests run through a fixture that holds the database and the context, and the last
 * checks cover wrong arguments and an empty database path.
 */
#include "cli/command_line.h"
#include "command_line_run.h"
#include "support/qt_printers.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

// --place as people write places, and "orvanta places TEXT".
namespace orvanta {
namespace {

// London three times over, a name that starts with it, and a place filed
// under a code of its own that the database names as Great Britain.
constexpr const char* londonsSql = R"(
    CREATE TABLE World (code TEXT, Country TEXT, City TEXT, latitude REAL, longitude REAL,
                        TimeZone TEXT);
    INSERT INTO World VALUES
        ('GB', 'Great Britain (UK)', 'London', 51.50853, -0.12574, 'Europe/London'),
        ('CA', 'Canada', 'London', 42.98339, -81.23304, 'America/Toronto'),
        ('US', 'United States of America', 'London', 37.12898, -84.08326, 'America/New_York'),
        ('GB', 'Great Britain (UK)', 'Londonderry County Borough', 54.99721, -7.30917,
         'Europe/London'),
        ('GB', 'Great Britain (UK)', 'Acton (Greater London, England)', 51.50901, -0.2762,
         'Europe/London'),
        ('GB', 'Great Britain (UK)', 'Loddon', 52.53333, 1.48333, 'Europe/London'),
        ('US', 'United States of America', 'New York City', 40.71427, -74.00597,
         'America/New_York'),
        ('JE', 'Great Britain (UK)', 'Saint Helier', 49.18804, -2.10491, 'Europe/Jersey'),
        ('NO', 'Norway', 'Oslo', 59.91273, 10.74609, 'Europe/Oslo');
)";

using Result = testing::CommandLineResult;

class PlacesTest : public ::testing::Test {
protected:
    Result run(const QStringList& arguments) { return testing::runOrvanta(arguments, context); }
    // The title line of a report for the place.
    QString titleFor(const QString& place) {
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. After a failed run the caller still gets the first output line, which may be
        // empty.
        const Result r = run({"report", "--place", place});
        EXPECT_EQ(r.status, exitDone) << place.toStdString() << ": " << r.err.toStdString();
        return r.out.section(QLatin1Char('\n'), 0, 0);
    }

    // Declared before context, whose initialiser asks it for the database path.
    testing::WorldDb world;
    CommandLineContext context{
        QDate(2026, 12, 16), QLocale(QLocale::English, QLocale::UnitedKingdom),
        world.database(QStringLiteral("londons.db"), londonsSql), QStringLiteral("1.3.1.97")};
};

TEST_F(PlacesTest, ACountryByItsNameItsCodeOrItsCommonEnglishName) {
    // The city is London in both titles, so the coordinates prove which row was taken: 51.50853
    // and -0.12574 are written as 51.509 and -0.126.
    const QString britain = "Latitude 51.509 and Longitude -0.126 for the city of London in the "
                            "country of Great Britain (UK)";
    const QString america = "Latitude 37.129 and Longitude -84.083 for the city of London in the "
                            "country of United States of America";
    // The stored name is "Great Britain (UK)", so most rows test another way to reach it: the
    // code, a common name, other letter case, or extra spaces with "(UK)" left off. Saint Helier
    // is filed under JE with the same country name, so that code has to be matched on the row
    // itself.
    const std::pair<const char*, QString> cases[] = {
        {"London, Great Britain (UK)", britain}, // the database's own name, as before
        {"london, great britain (uk)", britain},
        {"London, GB", britain},
        {"London, gb", britain},
        {"London, United Kingdom", britain},
        {"LONDON, united kingdom", britain},
        {"London, UK", britain},
        {"London,  Great   Britain ", britain},
        {"London, US", america},
        {"London, USA", america},
        {"London, United States", america},
        {"London, united states of america", america},
        {"Saint Helier, JE", "for the city of Saint Helier in the country of Great Britain (UK)"},
    };
    // The place is run a second time just when the check fails, to put the title it gave into the
    // message.
    for (const auto& [place, title] : cases) {
        EXPECT_TRUE(titleFor(QString::fromUtf8(place)).endsWith(title))
            << place << ": " << titleFor(QString::fromUtf8(place)).toStdString();
    }
}

TEST_F(PlacesTest, NothingFoundNamesTheNearestPlacesOnOneLine) {
    // "Lodnon" becomes London by swapping two neighbouring letters and Loddon by changing one, and
    // the swap ranks first. The country weighs more than either: Loddon in Great Britain comes
    // before London in Canada.
    const struct {
        const char* place;
        const char* suggestions; // null: nothing comes near
    } cases[] = {
        // A slip in the country named: the same city in that country first,
        // and letters swapped before a letter changed (Loddon).
        {"Lodnon, UK", "; did you mean: London, Great Britain (UK); Loddon, Great Britain (UK); "
                       "London, Canada; London, United States of America"},
        // A country nobody has: every London, alike.
        {"London, Narnia", "; did you mean: London, Canada; London, Great Britain (UK); London, "
                           "United States of America; Loddon, Great Britain (UK)"},
        {"Olso, Norway", "; did you mean: Oslo, Norway"},
        {"Qwxzvbn, Norway", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        const Result r = run({"report", "--place", QString::fromUtf8(c.place)});
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_TRUE(r.out.isEmpty());
        const QString start =
            QStringLiteral("orvanta: --place '%1' matches no place in ").arg(c.place);
        EXPECT_TRUE(r.err.startsWith(start)) << r.err.toStdString();
        // One line break in all means that the suggestions stay on the line of the error, however
        // many there are.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        if (c.suggestions) {
            // The expected text runs from "; did you mean: " to the end of the line, so it fixes
            // the whole list, its order and its length.
            EXPECT_TRUE(r.err.endsWith(QString::fromUtf8(c.suggestions) + "\n"))
                << r.err.toStdString();
        } else {
            EXPECT_FALSE(r.err.contains("did you mean")) << r.err.toStdString();
        }
    }
}

TEST_F(PlacesTest, PlacesListsTheSpellingsThatHoldAPartOfAName) {
    // The name itself first, then the names it starts, then those holding it.
    Result r = run({"places", "london"});
    EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
    // Places of equal rank are sorted by country, as the three Londons show. Rank goes before the
    // alphabet: Acton comes last because "London" stands inside its name, not at the start.
    EXPECT_EQ(r.out, "London, Canada\n"
                     "London, Great Britain (UK)\n"
                     "London, United States of America\n"
                     "Londonderry County Borough, Great Britain (UK)\n"
                     "Acton (Greater London, England), Great Britain (UK)\n");
    EXPECT_TRUE(r.err.isEmpty());

    // "City, Country" narrows the country, named as --place takes it.
    r = run({"places", "LONDON, uk"});
    // The country removes rows and leaves the order of the others as it was.
    EXPECT_EQ(r.out, "London, Great Britain (UK)\n"
                     "Londonderry County Borough, Great Britain (UK)\n"
                     "Acton (Greater London, England), Great Britain (UK)\n");
    r = run({"places", ", Norway"});
    // With nothing before the comma, the places of the country are listed, and Oslo is the one row
    // for Norway.
    EXPECT_EQ(r.out, "Oslo, Norway\n");

    // Nothing: the nearest names, as --place gives them, and status 2.
    r = run({"places", "Olso"});
    // A search without a match counts as a usage error, the same status that --place gives.
    EXPECT_EQ(r.status, exitUsage);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith("orvanta: places 'Olso' matches no place in "));
    EXPECT_TRUE(r.err.endsWith("; did you mean: Oslo, Norway\n")) << r.err.toStdString();

    // No text, blank text and two texts are refused alike. A name of several words has to arrive
    // as one argument.
    for (const QStringList& wrong :
         {QStringList{"places"}, QStringList{"places", "  "}, QStringList{"places", "a", "b"}}) {
        r = run(wrong);
        EXPECT_EQ(r.status, exitUsage) << wrong.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count('\n'), 1);
    }

    // "lond" would match with the file in place, so the empty path alone causes this error. The
    // status is exitMessage, because nothing typed was wrong.
    context.worldDbPath.clear();
    r = run({"places", "lond"});
    EXPECT_EQ(r.status, exitMessage);
    EXPECT_TRUE(r.err.startsWith("orvanta: places needs world.db")) << r.err.toStdString();
}

} // namespace
} // namespace orvanta
