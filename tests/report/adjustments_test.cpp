// The report's lines name the user's adjustments only when some are set.

#include <gtest/gtest.h>

#include "support/fake_views.h"
#include "support/report_fixture.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

TEST(Adjustments, TheReportNamesThemUnderTheMethodOnlyWhenSet) {
    testing::ReportFixture plain(english);
    plain.main.shownDate = QDate(2022, 7, 31);
    plain.report.calculateDay();
    const QStringList lines = plain.main.memo;

    testing::ReportFixture moved(english);
    moved.main.shownDate = QDate(2022, 7, 31);
    moved.settings.adjust = {2, 0, 0, 0, -59, -1};
    moved.report.calculateDay();
    const QStringList movedLines = moved.main.memo;

    const qsizetype method = lines.indexOf(u"Calculation method: Kuwait"_s);
    ASSERT_GE(method, 0);
    EXPECT_FALSE(lines.join(u'\n').contains(u"Adjustments"_s));
    EXPECT_EQ(movedLines.value(method + 1), u"Adjustments: Fajr +2, Maghrib -59, Isha -1 minutes"_s);
    // Everything else line for line, except the moved times and Fajr's
    // mentions in the legend.
    QStringList rest = movedLines;
    rest.removeAt(method + 1);
    ASSERT_EQ(rest.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(u"Fajr"_s) || lines[i].startsWith(u"Maghrib"_s) ||
            lines[i].startsWith(u"Isha"_s) || lines[i].contains(u"03:39"_s)) {
            EXPECT_NE(rest[i], lines[i]);
        } else {
            EXPECT_EQ(rest[i], lines[i]);
        }
    }
    EXPECT_TRUE(rest.contains(u"Maghrib\t: \t17:41"_s));
}

}  // namespace
}  // namespace orvanta
