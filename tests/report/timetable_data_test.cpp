/*
 * Compares what a timetable run hands its observer with the rows of its memo, and checks the CSV
 * and JSON that TimetableDataWriter makes of such data. The observer tests run a real PrayerReport
 * over fake views and let a recorder keep the calls. The writer tests need no report: they build a
 * title and days by hand, call timetableBegun, timetableRow for each day and finish in that order,
 * then read the string behind the stream. CSV is read back by a small parser defined here and JSON
 * by Qt, so the tests judge the content and pin the raw text in a few places.
 */
#include "report/timetable_data.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/prayer_calculator.h"
#include "report/night.h"
#include "report/prayer_report.h"
#include "support/fake_main_view.h"
#include "support/fake_views.h"

namespace orvanta {
namespace {

// A fixed locale, so that the texts do not change with the machine's own. The report and the
// clockText call that checks its midnight must use the same one, or their texts could differ.
const QLocale english(QLocale::English, QLocale::UnitedKingdom);

// Keeps everything the report tells its observer.
struct Recorder : TimetableObserver {
    // The names of the calls in the order they came; the two lists below keep copies of the
    // arguments, which therefore outlive the call.
    QStringList events;
    QList<TimetableTitle> titles;
    QList<TimetableDay> days;
    void reportCleared() override { events << QStringLiteral("cleared"); }
    void timetableBegun(const TimetableTitle& title) override {
        events << QStringLiteral("begun");
        titles << title;
    }
    void timetableRow(const TimetableDay& day) override {
        events << QStringLiteral("row");
        days << day;
    }
};

// Members are initialized in the order of declaration, so the views stand before the report that
// is built from them. The observer is attached in the constructor's body, when every member
// exists.
struct Fixture {
    testing::FakeMain main;
    testing::FakeSettings settings;
    testing::RecordingMessages messages;
    PrayerReport report{main, settings, messages, english};
    Recorder recorder;
    Fixture() { report.setTimetableObserver(&recorder); }
};

// RFC 4180 read back: fields split at commas outside quotes, "" inside
// quotes is one quote, records end at "\n".
QList<QStringList> readCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    // True between an opening and a closing quote, where commas and line breaks belong to the
    // field. The text "a ""b""",c gives the two fields a "b" and c.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the single one, which would end the quoted
            // part at its first half. The extra step of i passes over the second half.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record << field;
            field.clear();
        } else if (c == '\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // A record is stored when its "\n" is met, so a last line without one would be missing from
    // the result; this reports it.
    EXPECT_TRUE(field.isEmpty() && record.isEmpty()) << "the text ends in the middle of a record";
    return records;
}

// The rows a timetable hands its observer are the rows of its memo.
TEST(TimetableObserver, GetsEachRowAsTheMemoShowsIt) {
    struct Case {
        const char* lat;
        const char* lon;
        const char* zone;
        QDate start;
        int days;
    };
    // Kuwait in winter has every time; 65 N in June lacks the twilights and
    // midnight, and Fajr and Isha without a high-latitude rule.
    const Case cases[] = {{"29.0825", "48.130278", "3.0", QDate(2022, 12, 30), 3},
                          {"65", "25.5", "2", QDate(2023, 6, 19), 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lat);
        Fixture f;
        f.settings.setPlace(c.lat, c.lon, c.zone);
        f.main.shownDate = c.start;
        // A day count turns the run into a timetable; left blank, as in the next test, calculate
        // makes the single-day report.
        f.main.dayCount = QString::number(c.days);
        f.report.calculate();

        ASSERT_EQ(f.recorder.days.size(), c.days);
        // The clearing has to reach the observer before the beginning, so that a listener can drop
        // old rows before new ones arrive.
        EXPECT_EQ(f.recorder.events.mid(0, 2), (QStringList{"cleared", "begun"}));
        const TimetableTitle& title = f.recorder.titles.at(0);
        EXPECT_EQ(title.first, c.start);
        EXPECT_EQ(title.last, c.start.addDays(c.days - 1));
        // Exact comparison of doubles works here because both sides are parsed from the same
        // decimal text.
        EXPECT_EQ(title.latitude, QString::fromLatin1(c.lat).toDouble());
        EXPECT_EQ(title.city, "Al-Fahaheel");
        EXPECT_EQ(title.calcMethod, "Kuwait");
        for (int i = 0; i < c.days; ++i) {
            const TimetableDay& day = f.recorder.days[i];
            const QStringList cells = f.main.memo[8 + i].split('\t');
            ASSERT_EQ(cells.size(), 11);
            EXPECT_EQ(day.date, c.start.addDays(i));
            EXPECT_EQ(day.timeZone, title.timeZone);
            EXPECT_EQ(cells[0], day.date.toString("dd/MM/yyyy"));
            // The nine times lie in the memo's column order, one place further left because the
            // date has no slot: times[0] is cell 1 (N.T.) and times[8] is cell 9 (Isha).
            for (int t = 0; t < 9; ++t) {
                EXPECT_EQ(day.times[t], cells[1 + t]) << "column " << t + 1;
            }
            // Midnight reaches the observer as minutes and not as text, so it is formatted here
            // before it is compared. A day without one must match an empty cell.
            EXPECT_EQ(day.hasMidnight() ? clockText(day.midnightMinutes, english) : QString(),
                      cells[10]);
        }
    }
}

TEST(TimetableObserver, HearsOfEveryClearingAndOfNoTimetableThatFails) {
    Fixture f;
    f.report.calculate();  // a single-day report
    EXPECT_EQ(f.recorder.events, QStringList{"cleared"});

    // 95 is beyond the 90 degrees a latitude can have. The run still clears the memo, which gives
    // the second "cleared", but fails before a timetable is begun.
    f.settings.latitude = QStringLiteral("95");
    f.main.dayCount = QStringLiteral("3");
    f.report.calculate();
    EXPECT_EQ(f.recorder.events, (QStringList{"cleared", "cleared"}));
    EXPECT_TRUE(f.recorder.days.isEmpty());
}

// A title with fixed coordinates and offset 1. Its one-day range does not bind the rows, which
// bring dates of their own.
TimetableTitle place(const QString& city, const QString& country) {
    TimetableTitle t;
    t.first = QDate(2024, 6, 21);
    t.last = t.first;
    t.latitude = 51.507;
    t.longitude = -0.128;
    t.timeZone = 1;
    t.city = city;
    t.country = country;
    return t;
}

// The times go in column order: N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha. An
// empty braced list leaves all nine blank. Midnight is in minutes from the start of the date, so
// it may pass 1440, and -1 stands for a day without one. The Hijri date is left unset.
TimetableDay day(QDate date, std::array<QString, 9> times, int midnight, double zone = 1) {
    TimetableDay d;
    d.date = date;
    d.times = std::move(times);
    d.midnightMinutes = midnight;
    d.timeZone = zone;
    return d;
}

TEST(TimetableCsv, OneRowADayWithThePlaceQuotedAsItMustBe) {
    QString text;
    QTextStream out(&text);
    // Without the Hijri field: a timetable saved with "Show Hijri Date" off,
    // the columns as they always were.
    TimetableDataWriter writer(out, DataFormat::Csv, false);
    writer.timetableBegun(place(QStringLiteral("Warton (England, 54.147, -2.764)"),
                                QStringLiteral("The \"Kingdom\"")));
    // A midsummer day at 51.5 N: no Fajr and no Isha at 18 and 17 degrees,
    // midnight after 00:00.
    writer.timetableRow(day(QDate(2024, 6, 21),
                            {"01:12", "03:51", "", "04:43", "13:02", "17:23", "21:21", "21:21", ""},
                            24 * 60 + 16));
    // Each row carries the offset it was computed with.
    writer.timetableRow(day(QDate(2024, 6, 22), {}, -1, 5.5));
    writer.finish();
    out.flush();

    const QList<QStringList> records = readCsv(text);
    // The heads and two days; the line of heads is a record like the others.
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0], (QStringList{"Date", "N.T.", "C.T.", "Fajr", "Sunrise", "Dhuhr", "Asr",
                                       "Sunset", "Maghrib", "Isha", "Midnight", "City", "Country",
                                       "Latitude", "Longitude", "Time zone"}));
    // Midnight was given as 24 * 60 + 16 = 1456 minutes and comes out as 00:16, while the row
    // keeps the date it belongs to. The missing Fajr and Isha stay as empty cells, so later
    // columns do not shift. The negative longitude is written bare.
    EXPECT_EQ(records[1],
              (QStringList{"2024-06-21", "01:12", "03:51", "", "04:43", "13:02", "17:23", "21:21",
                           "21:21", "", "00:16", "Warton (England, 54.147, -2.764)",
                           "The \"Kingdom\"", "51.507", "-0.128", "1"}));
    EXPECT_EQ(records[2].size(), 16);
    EXPECT_EQ(records[2].mid(1, 10), QStringList(10, QString())) << "no time is an empty cell";
    // The title says 1, so 5.5 can come from the day alone.
    EXPECT_EQ(records[2].back(), "5.5");
    // readCsv undoes the quoting, so the raw text is checked as well: both names in quotes, and
    // each inner quote doubled.
    EXPECT_TRUE(text.contains(QStringLiteral(",\"Warton (England, 54.147, -2.764)\",\"The "
                                             "\"\"Kingdom\"\"\",")))
        << text.toStdString();
}

TEST(TimetableCsv, FieldsQuotedOnlyWhenNeededAndFormulasDisarmed) {
    const std::pair<const char*, const char*> fields[] = {
        {"Oslo", "Oslo"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"Zürich", "Zürich"},
    };
    for (const auto& [field, written] : fields) {
        EXPECT_EQ(csvField(QString::fromUtf8(field)), QString::fromUtf8(written));
    }
    // A name a spreadsheet would run as a formula is kept as text.
    EXPECT_EQ(csvTextField(QStringLiteral("=HYPERLINK(\"x\")")),
              QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\""));
    // These starts get an apostrophe but no quotes, not even the tab. In the case above the
    // apostrophe goes in first and the quoting follows, so it ends up inside the quotes.
    for (const char* start : {"+", "-", "@", "\t"}) {
        EXPECT_EQ(csvTextField(QString::fromLatin1(start) + "1"),
                  QStringLiteral("'") + QString::fromLatin1(start) + "1");
    }
    // The hyphen does not stand at the start, so the name is left as it is.
    EXPECT_EQ(csvTextField(QStringLiteral("Al-Fahaheel")), QStringLiteral("Al-Fahaheel"));
}

// The city holds a backslash, quotes and a tab, which JSON must escape; the country shows that
// letters outside ASCII survive.
TEST(TimetableJson, AnArrayOfObjectsThatParses) {
    QString text;
    QTextStream out(&text);
    // Without the Hijri field, as above.
    TimetableDataWriter writer(out, DataFormat::Json, false);
    writer.timetableBegun(place(QStringLiteral("Back\\slash \"quoted\"\ttab"),
                                QStringLiteral("مصر")));
    writer.timetableRow(day(QDate(2024, 6, 21),
                            {"01:12", "03:51", "", "04:43", "13:02", "17:23", "21:21", "21:21", ""},
                            23 * 60 + 5));
    writer.timetableRow(day(QDate(2024, 6, 22), {}, -1, -3.5));
    writer.finish();
    out.flush();

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(doc.isArray());
    const QJsonArray days = doc.array();
    ASSERT_EQ(days.size(), 2);
    const QJsonObject first = days[0].toObject();
    // The same 16 fields as the CSV columns without the Hijri one.
    EXPECT_EQ(first.keys().size(), 16);
    EXPECT_EQ(first["date"].toString(), "2024-06-21");
    EXPECT_EQ(first["nauticalTwilight"].toString(), "01:12");
    // isNull is false for a key that is absent, so this also proves that a missing time keeps its
    // key.
    EXPECT_TRUE(first["fajr"].isNull());
    EXPECT_TRUE(first["isha"].isNull());
    EXPECT_EQ(first["midnight"].toString(), "23:05");
    EXPECT_EQ(first["city"].toString(), "Back\\slash \"quoted\"\ttab");
    EXPECT_EQ(first["country"].toString(), QStringLiteral("مصر"));
    EXPECT_EQ(first["latitude"].toDouble(), 51.507);
    EXPECT_EQ(first["timeZone"].toDouble(), 1.0);
    const QJsonObject second = days[1].toObject();
    EXPECT_EQ(second["timeZone"].toDouble(), -3.5);
    for (const char* key : {"nauticalTwilight", "sunrise", "isha", "midnight"}) {
        EXPECT_TRUE(second[key].isNull()) << key;
    }
}

// With "Show Hijri Date" or --hijri: the
// day's Hijri date right after the date, in Hijri numbers; empty (null) for a
// day without one.
TEST(TimetableData, TheHijriFieldFollowsTheDate) {
    TimetableDay ramadan = day(QDate(2026, 2, 18), {}, -1, 3);
    ramadan.hijri = HijriDate{1447, 9, 1};
    const TimetableDay without = day(QDate(2026, 2, 19), {}, -1, 3);

    QString csv;
    QTextStream csvOut(&csv);
    TimetableDataWriter csvWriter(csvOut, DataFormat::Csv, true);
    csvWriter.timetableBegun(place(QStringLiteral("Makkah"), QStringLiteral("Saudi Arabia")));
    csvWriter.timetableRow(ramadan);
    csvWriter.timetableRow(without);
    csvWriter.finish();
    csvOut.flush();
    const QList<QStringList> records = readCsv(csv);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].mid(0, 3), (QStringList{"Date", "Hijri", "N.T."}));
    // One more than the 16 columns of a file without the Hijri field.
    EXPECT_EQ(records[0].size(), 17);
    EXPECT_EQ(records[1].mid(0, 2), (QStringList{"2026-02-18", "1447-09-01"}));
    EXPECT_EQ(records[1].size(), 17);
    // The day without a Hijri date still has the cell, which keeps its times under their heads.
    EXPECT_EQ(records[2][1], "");

    QString json;
    QTextStream jsonOut(&json);
    TimetableDataWriter jsonWriter(jsonOut, DataFormat::Json, true);
    jsonWriter.timetableBegun(place(QStringLiteral("Makkah"), QStringLiteral("Saudi Arabia")));
    jsonWriter.timetableRow(ramadan);
    jsonWriter.timetableRow(without);
    jsonWriter.finish();
    jsonOut.flush();
    const QJsonArray days = QJsonDocument::fromJson(json.toUtf8()).array();
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].toObject().keys().size(), 17);
    EXPECT_EQ(days[0].toObject()["hijri"].toString(), "1447-09-01");
    // The key is present with null, as it is for a missing time.
    EXPECT_TRUE(days[1].toObject()["hijri"].isNull());
    // Right after the date in the text too, for a reader that keeps the order.
    EXPECT_TRUE(json.contains(QStringLiteral("{\"date\":\"2026-02-18\",\"hijri\":\"1447-09-01\",")))
        << json.toStdString();
}

TEST(TimetableJson, NothingBegunWritesNothing) {
    QString text;
    QTextStream out(&text);
    TimetableDataWriter writer(out, DataFormat::Json, false);
    // Without timetableBegun, finish must not write even an empty array.
    writer.finish();
    out.flush();
    EXPECT_TRUE(text.isEmpty());

    // The string is still empty here, so it will hold the second writer's output alone: a
    // timetable begun and finished without a day.
    TimetableDataWriter empty(out, DataFormat::Json, false);
    empty.timetableBegun(place("Oslo", "Norway"));
    empty.finish();
    out.flush();
    EXPECT_EQ(QJsonDocument::fromJson(text.toUtf8()).array().size(), 0);
}

// The result is the minute within the day, without seconds: 1470 - 1440 = 30 gives 00:30. A
// negative count goes back from midnight, so -30 becomes 1410, or 23:30; a plain remainder would
// stay negative in C++.
TEST(MinutesText, TwentyFourHourClockWrappedIntoTheDay) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {5, "00:05"}, {23 * 60 + 26, "23:26"}, {24 * 60 + 30, "00:30"}, {-30, "23:30"}};
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(minutesText(minutes), QString::fromLatin1(text));
    }
}

}  // namespace
}  // namespace orvanta
