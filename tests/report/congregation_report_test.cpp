// "Show Congregation Times" in the day's times, the timetable's memo and its
// data forms: each congregation from the call its row shows, Friday's Dhuhr
// at Jumu'ah's, nothing where the day has no call, and nothing at all with
// the option off.

#include "report/prayer_report.h"
#include "report/report_texts.h"
#include "report/timetable_data.h"
#include "support/report_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

// "HH:MM" `minutes` after `call`, as a clock goes past midnight.
QString later(const QString& call, int minutes) {
    return QTime::fromString(call, u"HH:mm"_s).addSecs(60 * minutes).toString(u"HH:mm"_s);
}

// Fajr at a fixed 05:00, which the call at Al-Fahaheel in December passes;
// Isha two hours on; Jumu'ah at 12:30.
CongregationSettings mosque(bool show) {
    CongregationSettings c;
    c.show = show;
    c.times[CongregationFajr] = {CongregationTime::AtClock, 0, 5 * 60};
    c.times[CongregationAsr] = {CongregationTime::AtClock, 0, 15 * 60 + 30};
    c.times[CongregationIsha] = {CongregationTime::AfterCall, 120, 0};
    c.times[CongregationJumuah] = {CongregationTime::AtClock, 0, 12 * 60 + 30};
    return c;
}

struct RowRecorder : TimetableObserver {
    TimetableTitle title;
    std::vector<TimetableDay> rows;
    void reportCleared() override { rows.clear(); }
    void timetableBegun(const TimetableTitle& t) override { title = t; }
    void timetableRow(const TimetableDay& day) override { rows.push_back(day); }
};

struct ReportRun {
    QStringList memo;
    RowRecorder recorded;
};

// Thursday 17 to Saturday 19 December 2026 at the fixture's place.
ReportRun timetable(const CongregationSettings& c, const QString& count = u"3"_s) {
    testing::ReportFixture f;
    f.settings.congregationValues = c;
    f.main.shownDate = QDate(2026, 12, 17);
    f.main.dayCount = count;
    ReportRun run;
    f.report.setTimetableObserver(&run.recorded);
    f.report.calculate();
    EXPECT_TRUE(f.messages.shown.isEmpty()) << f.messages.shown.join('\n').toStdString();
    run.memo = f.main.memo;
    return run;
}

TEST(CongregationReport, OffEveryTextIsAsBefore) {
    for (const QString& count : {QString(), u"3"_s}) {
        const QStringList plain = timetable(CongregationSettings(), count).memo;
        EXPECT_EQ(timetable(mosque(false), count).memo, plain);
        for (const QString& line : plain) {
            EXPECT_FALSE(line.contains(texts::congregationColumn)) << line.toStdString();
        }
        // The single-day report has no congregation row either way.
        if (count.isEmpty()) {
            EXPECT_EQ(timetable(mosque(true), count).memo, plain);
        }
    }
}

TEST(CongregationReport, TimetableHasACongregationColumnAfterEachPrayer) {
    const ReportRun off = timetable(CongregationSettings());
    const ReportRun on = timetable(mosque(true));
    ASSERT_EQ(on.memo.size(), off.memo.size());
    const qsizetype header = on.memo.indexOf(
        u"Date \t\tN.T.\tC.T.\tFajr\tIqama\tSunrise\tDhuhr\tIqama\tAsr\tIqama\tSunset\tMaghrib\t"
        "Iqama\tIsha\tIqama\tMidnight"_s);
    ASSERT_GT(header, 0) << on.memo.join('\n').toStdString();
    EXPECT_TRUE(on.recorded.title.showCongregation);
    for (qsizetype i = 0; i < on.memo.size(); ++i) {
        if (i < header || i > header + 4 || i == header + 1) {
            EXPECT_EQ(on.memo[i], off.memo[i]);
            continue;
        }
        if (i == header) {
            continue;
        }
        // Date, N.T., C.T., Fajr, Iqama, Sunrise, Dhuhr, Iqama, Asr, Iqama,
        // Sunset, Maghrib, Iqama, Isha, Iqama, Midnight.
        QStringList cells = on.memo[i].split(u'\t');
        ASSERT_EQ(cells.size(), 16) << on.memo[i].toStdString();
        const bool friday = cells[0] == u"18/12/2026"_s;
        SCOPED_TRACE(cells[0].toStdString());
        EXPECT_EQ(cells[4], cells[3]) << "05:00 is before the call: the call's own minute";
        EXPECT_EQ(cells[7], friday ? u"12:30"_s : later(cells[6], 15));
        EXPECT_EQ(cells[9], u"15:30"_s);
        EXPECT_EQ(cells[12], later(cells[11], 5));
        EXPECT_EQ(cells[14], later(cells[13], 120));
        for (const int column : {14, 12, 9, 7, 4}) {
            cells.removeAt(column);
        }
        EXPECT_EQ(cells.join(u'\t'), off.memo[i]);
    }
    // The rows the other forms take hold the same texts.
    ASSERT_EQ(on.recorded.rows.size(), 3u);
    EXPECT_EQ(on.recorded.rows[1].congregation[CongregationDhuhr], u"12:30"_s);
    for (const TimetableDay& day : off.recorded.rows) {
        for (const QString& text : day.congregation) {
            EXPECT_TRUE(text.isEmpty());
        }
    }
}

TEST(CongregationReport, DataFormsCarryEachCongregationAfterItsTimeAndNullWithoutIt) {
    const ReportRun on = timetable(mosque(true));
    std::vector<TimetableDay> rows = on.recorded.rows;
    ASSERT_EQ(rows.size(), 3u);
    // A day without Isha: its congregation is empty too.
    rows[2].times[8].clear();
    rows[2].congregation[CongregationIsha].clear();

    QString csv;
    QTextStream csvOut(&csv);
    TimetableDataWriter csvWriter(csvOut, DataFormat::Csv, false);
    csvWriter.timetableBegun(on.recorded.title);
    for (const TimetableDay& day : rows) {
        csvWriter.timetableRow(day);
    }
    csvWriter.finish();
    csvOut.flush();
    const QStringList lines = csv.split(u'\n');
    EXPECT_EQ(lines[0], u"Date,N.T.,C.T.,Fajr,FajrIqama,Sunrise,Dhuhr,DhuhrIqama,Asr,AsrIqama,"
                        "Sunset,Maghrib,MaghribIqama,Isha,IshaIqama,Midnight,City,Country,"
                        "Latitude,Longitude,Time zone"_s);
    const QStringList friday = lines[2].split(u',');
    EXPECT_EQ(friday[0], u"2026-12-18"_s);
    EXPECT_EQ(friday[7], u"12:30"_s);
    EXPECT_EQ(friday[14], later(friday[13], 120));
    const QStringList last = lines[3].split(u',');
    EXPECT_EQ(last[13], QString());
    EXPECT_EQ(last[14], QString());

    QString json;
    QTextStream jsonOut(&json);
    TimetableDataWriter jsonWriter(jsonOut, DataFormat::Json, false);
    jsonWriter.timetableBegun(on.recorded.title);
    for (const TimetableDay& day : rows) {
        jsonWriter.timetableRow(day);
    }
    jsonWriter.finish();
    jsonOut.flush();
    const QJsonArray days = QJsonDocument::fromJson(json.toUtf8()).array();
    ASSERT_EQ(days.size(), 3);
    const QJsonObject fri = days[1].toObject();
    EXPECT_EQ(fri["dhuhrIqama"].toString(), u"12:30"_s);
    EXPECT_EQ(fri["fajrIqama"].toString(), fri["fajr"].toString());
    EXPECT_EQ(fri.keys().size(), 21);
    EXPECT_TRUE(days[2].toObject()["ishaIqama"].isNull());
    // In the order of the columns, for a reader that keeps it.
    EXPECT_TRUE(json.contains(u"\"isha\":null,\"ishaIqama\":null,\"midnight\""_s))
        << json.toStdString();
}

TEST(CongregationDay, AfterTheCallAsItShowsAndNoneWhereTheDayHasNoCall) {
    testing::FakeSettings view;
    view.setPlace("59.913", "10.746", "2");
    view.calcMethod = u"Muslim World League (MWL)"_s;
    view.adjust[0] = 3; // Fajr +3: the congregation follows the call shown
    view.congregationValues.show = true;
    DayCalculator days(readCalcSettings(view, english));
    // Midsummer at Oslo without a high-latitude rule: no Fajr, no Isha.
    const PrayerDay june = days.on(QDate(2022, 6, 20));
    ASSERT_TRUE(june.texts[FajrSlot].isEmpty());
    EXPECT_EQ(june.congregationMinutes[CongregationFajr], std::nullopt);
    EXPECT_TRUE(june.congregationTexts[CongregationFajr].isEmpty());
    EXPECT_TRUE(june.congregationTexts[CongregationIsha].isEmpty());
    ASSERT_FALSE(june.texts[MaghribSlot].isEmpty());
    EXPECT_EQ(june.congregationTexts[CongregationMaghrib], later(june.texts[MaghribSlot], 5));

    const PrayerDay march = days.on(QDate(2022, 3, 1));
    EXPECT_EQ(march.congregationTexts[CongregationFajr], later(march.texts[FajrSlot], 20));
    EXPECT_EQ(*march.congregationMinutes[CongregationFajr], *march.minutes[FajrSlot] + 20);

    // An Isha called after midnight counts in the engine's day, past 1440;
    // two hours on, the text wraps as a clock does.
    view.congregationValues.times[CongregationIsha].minutes = 120;
    DayCalculator late(readCalcSettings(view, english));
    const PrayerDay april = late.on(QDate(2022, 4, 21));
    ASSERT_GT(april.hours.isha, 24.0) << april.texts[IshaSlot].toStdString();
    EXPECT_EQ(*april.congregationMinutes[CongregationIsha], 1440 + *april.minutes[IshaSlot] + 120);
    EXPECT_EQ(april.congregationTexts[CongregationIsha], later(april.texts[IshaSlot], 120));
    // A fixed time before such a call is the call itself, not the evening before.
    view.congregationValues.times[CongregationIsha] = {CongregationTime::AtClock, 0, 23 * 60};
    DayCalculator fixed(readCalcSettings(view, english));
    EXPECT_EQ(fixed.on(QDate(2022, 4, 21)).congregationTexts[CongregationIsha],
              april.texts[IshaSlot]);

    view.congregationValues.show = false;
    DayCalculator off(readCalcSettings(view, english));
    const PrayerDay plain = off.on(QDate(2022, 3, 1));
    for (std::size_t p = 0; p < congregationPrayerCount; ++p) {
        EXPECT_EQ(plain.congregationMinutes[p], std::nullopt);
        EXPECT_TRUE(plain.congregationTexts[p].isEmpty());
    }
    EXPECT_EQ(plain.texts, march.texts);
}

} // namespace
} // namespace orvanta
