// The command line: --place and summer time from world.db.

#include "calendar/calendar_texts.h"
#include "cli/cli_texts.h"
#include "command_line_run.h"
#include "places/places_texts.h"
#include "report/report_texts.h"
#include "settings/texts.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

using Result = testing::CommandLineResult;
using testing::CommandLineTest;
using testing::english;

TEST_F(CommandLineTest, APlaceSetsWhatADoubleClickOnItsGridRowSets) {
    const Result r = run({"report", "--place", "kuwait city, KUWAIT"});
    EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
    // The coordinates as the grid shows them; the zone from the longitude.
    EXPECT_EQ(r.lines().value(0),
              "Prayer times for date 31/07/2022 using timezone 3 and Latitude 29.37 and "
              "Longitude 47.978 for the city of Kuwait City in the country of Kuwait");

    const Result west = run({"report", "--place", "Cote D'Ivoire (Ivory Coast) , Abidjan"});
    EXPECT_EQ(west.status, exitUsage) << "city and country the wrong way round";

    const Result abidjan = run({"report", "--place", "Abidjan, Cote D'Ivoire (Ivory Coast)"});
    EXPECT_TRUE(abidjan.lines().value(0).contains("using timezone 0 and Latitude 5.31 and "
                                                  "Longitude -4.013"));
    const Result unrounded =
        run({"report", "--place", "Abidjan, Cote D'Ivoire (Ivory Coast)", "--no-round-tz"});
    EXPECT_TRUE(unrounded.lines().value(0).contains("using timezone -0.267533333333333 "))
        << unrounded.lines().value(0).toStdString();

    // A city named with commas splits at the last one; given values win.
    const Result warton =
        run({"report", "--place", "Warton (England, 54.147, -2.764), Great Britain (UK)", "--tz",
             "1", "--city", "Warton"});
    EXPECT_TRUE(warton.lines().value(0).endsWith(
        "using timezone 1 and Latitude 54.147 and Longitude -2.764 for the city of Warton in the "
        "country of Great Britain (UK)"))
        << warton.lines().value(0).toStdString();
}

TEST_F(CommandLineTest, APlaceFoundTwiceIsListedToChooseFrom) {
    const Result r = run({"report", "--place", "Salmiya, Kuwait"});
    EXPECT_EQ(r.status, exitUsage);
    EXPECT_TRUE(r.out.isEmpty());
    const QStringList lines = r.err.split('\n');
    ASSERT_EQ(lines.size(), 4) << r.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith("orvanta: --place 'Salmiya, Kuwait' matches 2 places in "));
    EXPECT_EQ(lines[1], "  Salmiya, Kuwait\t29.334\t48.076");
    EXPECT_EQ(lines[2], "  Salmiya, Kuwait\t29.342\t48.071");
}

TEST_F(CommandLineTest, APlaceWithoutADatabaseIsAMessage) {
    context.worldDbPath.clear();
    Result r = run({"report", "--place", "Kuwait City, Kuwait"});
    EXPECT_EQ(r.status, exitMessage);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith("orvanta: --place needs world.db")) << r.err.toStdString();

    // The kept text, then the file and SQLite's reason.
    context.worldDbPath = world.file("world.db.txt", "not a database");
    r = run({"report", "--place", "Kuwait City, Kuwait"});
    EXPECT_EQ(r.status, exitMessage);
    EXPECT_EQ(r.err, texts::cityDbError + context.worldDbPath + ": file is not a database\n");

    // A place whose latitude the file lacks is left out, and counted.
    context.worldDbPath = world.path();
    r = run({"report", "--place", "Hawalli, Kuwait"});
    EXPECT_EQ(r.status, exitUsage);
    EXPECT_EQ(r.err, "orvanta: --place 'Hawalli, Kuwait' matches no place in " + world.path() +
                         " (1 row(s) of that name left out: their latitude or longitude is not a "
                         "number on Earth)\n");
}

// --summer-time takes the place's zone from world.db; --zone names one and
// ticks the box; each day then has its own offset.
TEST_F(CommandLineTest, SummerTimeTakesEachDaysOffsetFromTheZone) {
    context.worldDbPath = world.database(QStringLiteral("zoned.db"), testing::WorldDb::zonedSql);
    const auto offsets = [](const Result& r) {
        QStringList zones;
        for (const QString& row : r.lines().mid(1)) {
            zones << row.section(QLatin1Char(','), -1);
        }
        return zones;
    };
    const QStringList oslo{"timetable", "3",   "--date",  "2026-03-28",
                           "--format",  "csv", "--place", "Oslo, Norway"};
    const Result fromPlace = run(oslo + QStringList{"--summer-time"});
    EXPECT_EQ(fromPlace.status, exitDone) << fromPlace.err.toStdString();
    EXPECT_EQ(offsets(fromPlace), (QStringList{"1", "2", "2"}));

    const Result named = run(oslo + QStringList{"--zone", "America/New_York"});
    EXPECT_EQ(offsets(named), (QStringList{"-4", "-4", "-4"}));

    // Without the box the longitude rule gives Oslo's place the zone 0, as a
    // double click on its row does.
    EXPECT_EQ(offsets(run(oslo)), (QStringList{"0", "0", "0"}));

    const Result unknown = run({"report", "--zone", "Mars/Olympus"});
    EXPECT_EQ(unknown.status, exitUsage);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_EQ(unknown.err,
              cli_texts::errorPrefix + cli_texts::zoneUnknown.arg("Mars/Olympus") + "\n");
}

// The window's zone hint, in the command line's words, when --place gives
// clock times an hour off; the status is that of the run.
TEST_F(CommandLineTest, APlaceWhoseClocksDifferIsSaidOnStandardError) {
    context.worldDbPath = world.database(QStringLiteral("zoned.db"), testing::WorldDb::zonedSql);
    const QStringList oslo{"report", "--date", "2026-12-16", "--place", "Oslo, Norway"};
    const Result hinted = run(oslo);
    EXPECT_EQ(hinted.status, exitDone);
    EXPECT_EQ(hinted.err, "Oslo's clocks show UTC+1 on 16/12/2026 (Europe/Oslo); add "
                          "--summer-time to use them.\n");
    EXPECT_TRUE(hinted.lines().value(0).contains("using timezone 0 ")) << hinted.out.toStdString();
    const struct {
        QStringList more;
        const char* why;
    } quiet[] = {
        {{"--summer-time"}, "the zone's own offset"},
        {{"--tz", "1"}, "the offset the clocks show"},
        {{"--format", "csv", "--summer-time"}, "data form with the zone"},
    };
    for (const auto& q : quiet) {
        const Result r = run(oslo + q.more);
        EXPECT_EQ(r.status, exitDone) << q.why;
        EXPECT_EQ(r.err, QString()) << q.why;
    }
    // A place whose rule agrees with its clocks: nothing to say.
    EXPECT_EQ(run({"report", "--place", "Al-Fahaheel, Kuwait"}).err, QString());
}

} // namespace
} // namespace orvanta
