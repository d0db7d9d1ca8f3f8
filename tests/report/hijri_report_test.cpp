#include <gtest/gtest.h>

#include "report/prayer_report.h"
#include "report/report_texts.h"
#include "support/report_fixture.h"

// "Show Hijri Date" in the single-day report and the timetable.
namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

using Fixture = testing::ReportFixture;

struct ReportRun {
    QStringList memo;
    std::vector<TimetableDay> rows;
};

struct RowRecorder : TimetableObserver {
    std::vector<TimetableDay> rows;
    void reportCleared() override { rows.clear(); }
    void timetableBegun(const TimetableTitle&) override {}
    void timetableRow(const TimetableDay& day) override { rows.push_back(day); }
};

ReportRun run(QDate date, const QString& dayCount, bool show, int correction,
        bool observed = false) {
    Fixture f;
    f.settings.hijri = show;
    f.settings.hijriDays = correction;
    f.main.shownDate = date;
    f.main.dayCount = dayCount;
    RowRecorder recorder;
    if (observed) {
        f.report.setTimetableObserver(&recorder);
    }
    f.report.calculate();
    EXPECT_TRUE(f.messages.shown.isEmpty()) << f.messages.shown.join('\n').toStdString();
    return {f.main.memo, recorder.rows};
}

// Off, the correction changes nothing: every line as without the option.
TEST(HijriReport, OffEveryTextIsAsBefore) {
    for (const QString& count : {QString(), u"3"_s}) {
        const QStringList plain = run({2026, 2, 18}, count, false, 0).memo;
        for (int correction : {-2, 1, 2}) {
            EXPECT_EQ(run({2026, 2, 18}, count, false, correction).memo, plain)
                << count.toStdString() << " " << correction;
        }
        for (const QString& line : plain) {
            EXPECT_FALSE(line.contains(u"Ramadan"_s) || line.contains(u"Hijri"_s))
                << line.toStdString();
        }
    }
}

TEST(HijriReport, SingleDayTitleNamesTheHijriDateAndTheNightLinesInBothLanguages) {
    const QStringList off = run({2026, 2, 18}, {}, false, 0).memo;
    const QStringList on = run({2026, 2, 18}, {}, true, 0).memo;
    ASSERT_EQ(on.size(), off.size() + 3);
    EXPECT_TRUE(on[0].startsWith(
        u"Prayer times for date 18/02/2026 (1 Ramadan 1447) using timezone 3 and Latitude"_s))
        << on[0].toStdString();
    EXPECT_EQ(on[0], QString(off[0]).replace(u"18/02/2026"_s, u"18/02/2026 (1 Ramadan 1447)"_s));
    // After Midnight and its rule, before the night's lines.
    ASSERT_TRUE(on[15].startsWith(u"Midnight"_s));
    EXPECT_EQ(on.mid(17, 3), (QStringList{u"Hijri date: 1 Ramadan 1447"_s,
                                         u"التاريخ الهجري: 1 رمضان 1447"_s,
                                         QString(82, QLatin1Char('-'))}));
    EXPECT_EQ(on.mid(1, 16), off.mid(1, 16));
    EXPECT_EQ(on.mid(20), off.mid(17));

    // A day's correction moves the title across the month's end.
    const QStringList earlier = run({2026, 2, 18}, {}, true, -1).memo;
    EXPECT_TRUE(earlier[0].startsWith(u"Prayer times for date 18/02/2026 (29 Shaban 1447) "_s));
    EXPECT_EQ(earlier[17], u"Hijri date: 29 Shaban 1447"_s);
}

TEST(HijriReport, TimetableHasAHijriColumnRightAfterTheDate) {
    const struct {
        int correction;
        const char* title;
        QStringList hijri;
    } cases[] = {
        {0, "from 17/02/2026 (29 Shaban 1447) to 19/02/2026 (2 Ramadan 1447) using",
         {u"29 Shaban 1447"_s, u"1 Ramadan 1447"_s, u"2 Ramadan 1447"_s}},
        {1, "from 17/02/2026 (1 Ramadan 1447) to 19/02/2026 (3 Ramadan 1447) using",
         {u"1 Ramadan 1447"_s, u"2 Ramadan 1447"_s, u"3 Ramadan 1447"_s}},
        {-2, "from 17/02/2026 (27 Shaban 1447) to 19/02/2026 (29 Shaban 1447) using",
         {u"27 Shaban 1447"_s, u"28 Shaban 1447"_s, u"29 Shaban 1447"_s}},
    };
    const QStringList off = run({2026, 2, 17}, u"3"_s, false, 0).memo;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.correction);
        const QStringList on = run({2026, 2, 17}, u"3"_s, true, c.correction).memo;
        ASSERT_EQ(on.size(), off.size());
        EXPECT_TRUE(on[0].contains(QString::fromUtf8(c.title))) << on[0].toStdString();
        EXPECT_EQ(on[6], u"Date \t\tHijri\tN.T.\tC.T.\tFajr\tSunrise\tDhuhr\tAsr\tSunset\t"
                         u"Maghrib\tIsha\tMidnight"_s);
        // One field in the header as in the rows, so the memo can give it one
        // stop of its own and the copied text keeps its fields in step.
        QStringList headerCells = on[6].split(u'\t');
        ASSERT_EQ(headerCells.size(), off[6].split(u'\t').size() + 1);
        EXPECT_EQ(headerCells.takeAt(2), u"Hijri"_s);
        EXPECT_EQ(headerCells.join(u'\t'), off[6]);
        for (int i = 0; i < 3; ++i) {
            QStringList cells = on[8 + i].split(u'\t');
            ASSERT_EQ(cells.size(), 12);
            EXPECT_EQ(cells[1], c.hijri[i]);
            cells.removeAt(1);
            EXPECT_EQ(cells.join(u'\t'), off[8 + i]) << "the other cells as without it";
        }
        EXPECT_EQ(on.mid(1, 5), off.mid(1, 5));
        EXPECT_EQ(on.mid(11), off.mid(11));
    }
}

// The data forms carry the Hijri date whether or not the memo shows it;
// without an observer and with the option off nothing computes it.
// The rows carry the Hijri date only when it is shown: the data forms then
// have the field, and without it no day's Hijri date is computed.
TEST(HijriReport, ObservedRowsCarryTheCorrectedHijriDateWhenShown) {
    const ReportRun shown = run({2026, 3, 19}, u"2"_s, true, 0, true);
    ASSERT_EQ(shown.rows.size(), 2u);
    EXPECT_EQ(shown.rows[0].hijri, (HijriDate{1447, 9, 30}));
    EXPECT_EQ(shown.rows[1].hijri, (HijriDate{1447, 10, 1}));
    const ReportRun corrected = run({2026, 3, 19}, u"2"_s, true, 1, true);
    EXPECT_EQ(corrected.rows[0].hijri, (HijriDate{1447, 10, 1}));
    const ReportRun off = run({2026, 3, 19}, u"2"_s, false, 0, true);
    ASSERT_EQ(off.rows.size(), 2u);
    EXPECT_EQ(off.rows[0].hijri, std::nullopt);
}

}  // namespace
}  // namespace orvanta
