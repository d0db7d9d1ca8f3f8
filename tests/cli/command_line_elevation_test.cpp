// The command line: --elevation, --elevation-correction, and the elevation
// --place takes from world.db.

#include "cli/cli_texts.h"
#include "command_line_run.h"
#include "engine/authority_methods.h"
#include "report/report_texts.h"
#include "settings/texts.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

using Result = testing::CommandLineResult;
using testing::CommandLineTest;

// Ifrane and Fes as world.db knows them, and a town without a figure.
constexpr const char* moroccoSql = R"(
    CREATE TABLE World (id INTEGER PRIMARY KEY, code TEXT, Country TEXT, City TEXT,
                        latitude REAL, longitude REAL, TimeZone TEXT, elevation INTEGER);
    INSERT INTO World (code, Country, City, latitude, longitude, TimeZone, elevation) VALUES
        ('MA', 'Morocco', 'Ifrane', 33.52666, -5.10776, 'Africa/Casablanca', 1648),
        ('MA', 'Morocco', 'Fes', 34.03313, -5.00028, 'Africa/Casablanca', 406),
        ('MA', 'Morocco', 'Nowhere Known', 33.0, -6.0, 'Africa/Casablanca', NULL);
)";

class ElevationCommandLine : public CommandLineTest {
protected:
    void SetUp() override { context.worldDbPath = world.database(u"morocco.db"_s, moroccoSql); }

    // The line of the report that starts with `name`.
    static QString line(const Result& r, const QString& name) {
        for (const QString& l : r.lines()) {
            if (l.startsWith(name + u"\t: \t"_s)) {
                return l.mid(name.size() + 4);
            }
        }
        return {};
    }
};

TEST_F(ElevationCommandLine, APlaceBringsItsElevationAndMoroccoTakesIt) {
    const QStringList ifrane{u"report"_s,  u"--place"_s, u"Ifrane, Morocco"_s, u"--method"_s,
                             u"morocco"_s, u"--date"_s,  u"2020-03-20"_s,      u"--summer-time"_s};
    const Result high = run(ifrane);
    ASSERT_EQ(high.status, exitDone) << high.err.toStdString();
    const QStringList lines = high.lines();
    const qsizetype method = lines.indexOf(u"Calculation method: Morocco"_s);
    ASSERT_GE(method, 0);
    EXPECT_EQ(lines.value(method + 1), u"Elevation: 1648 m"_s);

    // A given elevation wins over the place's; at 0 the line goes and the
    // horizon is the sea's again: Sunrise later, Sunset and Maghrib earlier,
    // the rest unmoved.
    const Result sea = run(ifrane + QStringList{u"--elevation"_s, u"0"_s});
    ASSERT_EQ(sea.status, exitDone);
    EXPECT_FALSE(sea.out.contains(u"Elevation:"_s));
    EXPECT_GT(line(sea, u"Sunrise"_s), line(high, u"Sunrise"_s));
    EXPECT_LT(line(sea, u"Sunset"_s), line(high, u"Sunset"_s));
    EXPECT_LT(line(sea, u"Maghrib"_s), line(high, u"Maghrib"_s));
    for (const QString& name : {u"Fajr"_s, u"Dhuhr"_s, u"Asr"_s, u"Isha"_s, u"N.T."_s, u"C.T."_s}) {
        EXPECT_EQ(line(sea, name), line(high, name)) << name.toStdString();
    }
    // The ministry's Ifrane table for 20 March 2020 (for a point 20 km south
    // of the town): Sunrise 07:16, Maghrib 19:40.
    EXPECT_EQ(line(high, u"Sunrise"_s), u"07:17"_s);
    EXPECT_EQ(line(high, u"Maghrib"_s), u"19:40"_s);

    // A place without a figure is at sea level, whatever the place before.
    const Result unknown =
        run({u"report"_s, u"--place"_s, u"Nowhere Known, Morocco"_s, u"--method"_s, u"morocco"_s});
    ASSERT_EQ(unknown.status, exitDone);
    EXPECT_FALSE(unknown.out.contains(u"Elevation:"_s));
}

// Every other authority and the seven keep the sea's horizon unless the
// correction is asked for; then they move as Morocco does.
TEST_F(ElevationCommandLine, OtherMethodsTakeItOnlyWithTheCorrection) {
    const QStringList fes{u"--place"_s, u"Fes, Morocco"_s, u"--date"_s, u"2020-06-21"_s};
    QStringList methods;
    for (const QStringView key : methodKeys) {
        methods << key.toString();
    }
    for (const AuthorityMethod& m : authorityMethods) {
        if (m.key != u"morocco") {
            methods << QString::fromUtf16(m.key.data(), static_cast<qsizetype>(m.key.size()));
        }
    }
    for (const QString& method : methods) {
        SCOPED_TRACE(method.toStdString());
        const QStringList run1 = QStringList{u"report"_s, u"--method"_s, method} + fes;
        const Result sea = run(run1 + QStringList{u"--elevation"_s, u"0"_s});
        const Result placed = run(run1);
        ASSERT_EQ(placed.status, exitDone) << placed.err.toStdString();
        EXPECT_EQ(placed.out, sea.out);
        const Result corrected = run(run1 + QStringList{u"--elevation-correction"_s});
        EXPECT_TRUE(corrected.lines().contains(u"Elevation: 406 m"_s));
        EXPECT_LT(line(corrected, u"Sunrise"_s), line(sea, u"Sunrise"_s));
        EXPECT_GT(line(corrected, u"Sunset"_s), line(sea, u"Sunset"_s));
        EXPECT_EQ(line(corrected, u"Fajr"_s), line(sea, u"Fajr"_s));
        EXPECT_EQ(line(corrected, u"Isha"_s), line(sea, u"Isha"_s));
    }
}

TEST_F(ElevationCommandLine, AnElevationIsCheckedAsTheWindowChecksIt) {
    const struct {
        const char* value;
        const char* message;
    } cases[] = {
        {"9001", "orvanta: The elevation 9001 is out of range: enter a value from -500 to 9000.\n"},
        {"-600", "orvanta: The elevation -600 is out of range: enter a value from -500 to 9000.\n"},
        {"1648m", "orvanta: The text in Elevation (m) is not a number: enter a value from -500 to "
                  "9000.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Result r = run({u"report"_s, u"--method"_s, u"morocco"_s, u"--elevation"_s,
                              QString::fromLatin1(c.value)});
        // A wrong value, read before anything is written.
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_EQ(r.err, QString::fromLatin1(c.message));
        EXPECT_TRUE(r.out.isEmpty());
    }
    // The bounds are elevations, and a decimal one is written as given.
    const Result deep =
        run({u"report"_s, u"--elevation"_s, u"-500"_s, u"--method"_s, u"morocco"_s});
    EXPECT_EQ(deep.status, exitDone);
    EXPECT_FALSE(deep.out.contains(u"Elevation:"_s)) << "below the sea, no sea horizon to dip";
    const Result decimal =
        run({u"report"_s, u"--elevation"_s, u"9000"_s, u"--method"_s, u"morocco"_s});
    EXPECT_TRUE(decimal.lines().contains(u"Elevation: 9000 m"_s));
}

} // namespace
} // namespace orvanta
