#include "engine/prayer_calculator.h"
#include "settings/locale_text.h"
#include "calendar/zone_offset.h"
#include "settings_window_fixture.h"
#include "ui/settings/settings_window_texts.h"
#include "support/program_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

class RememberSettingsTest : public PrivateSettingsTest {
protected:
    static void writeSettingsFile(const QByteArray& content) {
        QFile f(userSettings().fileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Dhuhr of each timetable row, in minutes.
    static QList<int> dhuhrColumn() {
        QList<int> minutes;
        for (const QString& line : memoLines().mid(8)) {
            const QStringList cells = line.split(u'\t');
            if (cells.size() != 11) {
                break;
            }
            minutes << cells[5].left(2).toInt() * 60 + cells[5].mid(3).toInt();
        }
        return minutes;
    }
};

// What a new user does: look Oslo up, take it, tick both boxes, make a
// timetable across the change of 29 March; and at the next start the first
// report is Oslo's with summer time.
TEST_F(RememberSettingsTest, OsloWithSummerTimeComesBackAtTheNextStart) {
    ModalAnswerer answerer;
    WorldDb world;
    s().setDatabasePath(world.database(u"zoned.db"_s, WorldDb::zonedSql));
    loadLocation(u"Norway"_s, u"Oslo"_s);
    doubleClickRow(1);
    s().cbCalcMethod->setCurrentIndex(
        ui_texts::calcMethodItems.indexOf(u"Muslim World League (MWL)"_s));
    s().cbAsrJuristicMethod->setCurrentIndex(1);
    retype(s().eDM, u"2"_s);
    QTest::mouseClick(s().cbSummerTime, Qt::LeftButton);
    QTest::mouseClick(s().cbRememberSettings, Qt::LeftButton);

    mainWindow()->deDate->setDate(QDate(2026, 3, 25));
    mainWindow()->eDayCount->setText(u"12"_s);
    calculate();
    const QStringList table = memoLines();
    ASSERT_EQ(table.size(), 12 + 12) << answerer.messages.join(u'|').toStdString();
    EXPECT_EQ(table[0], u"Prayer times for dates from 25/03/2026 to 05/04/2026 using timezone "
                        u"1, 2 (Europe/Oslo) and Latitude 59.913 and Longitude 10.746 for the "
                        u"city of Oslo in the country of Norway"_s);
    // The clock hour goes into Dhuhr on the 29th: a minute or so a day
    // before, an hour on that day.
    const QList<int> dhuhr = dhuhrColumn();
    ASSERT_EQ(dhuhr.size(), 12);
    EXPECT_GE(dhuhr[4] - dhuhr[3], 59);
    EXPECT_LE(dhuhr[4] - dhuhr[3], 60);
    EXPECT_LE(std::abs(dhuhr[3] - dhuhr[2]), 1);
    EXPECT_LE(std::abs(dhuhr[5] - dhuhr[4]), 1);

    mainWindow()->eDayCount->clear();
    mainWindow()->deDate->setDate(QDate(2026, 9, 1));
    calculate();
    const QStringList report = memoLines();
    ASSERT_EQ(report.size(), 35) << answerer.messages.join(u'|').toStdString();
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();

    restart();
    EXPECT_EQ(s().latitudeText(), u"59.913"_s);
    EXPECT_EQ(s().longitudeText(), u"10.746"_s);
    EXPECT_EQ(s().countryText(), u"Norway"_s);
    EXPECT_EQ(s().cityText(), u"Oslo"_s);
    EXPECT_EQ(s().calcMethodItem(), u"Muslim World League (MWL)"_s);
    EXPECT_EQ(s().asrJuristicItem(), u"Hanafi"_s);
    EXPECT_EQ(s().zoneText(), u"Europe/Oslo"_s);
    EXPECT_TRUE(s().summerTime());
    EXPECT_TRUE(s().rememberSettings());
    EXPECT_TRUE(s().roundTimeZone());
    EXPECT_EQ(s().eDM->text(), u"2"_s);
    // They came in through the change handlers.
    EXPECT_EQ(s().editedParameters().dhuhrMinutes, 2.0);
    EXPECT_TRUE(s().eTimeZone->isReadOnly());
    QCoreApplication::processEvents();
    EXPECT_EQ(s().eTimeZone->text(), formatNumber(offsetAtLocalNoon(zoneFromText(u"Europe/Oslo"_s),
                                                                    mainWindow()->deDate->date())));

    mainWindow()->deDate->setDate(QDate(2026, 9, 1));
    calculate();
    EXPECT_EQ(memoLines(), report);
    EXPECT_TRUE(report[0].contains(u" using timezone 2 (Europe/Oslo) and Latitude 59.913 "_s))
        << report[0].toStdString();
    EXPECT_EQ(report[3], u"Asr method: Hanafi"_s);
    EXPECT_EQ(report[4], u"Calculation method: Muslim World League (MWL)"_s);

    // Unticked at the end: nothing is kept, and the start after is a first one.
    QTest::mouseClick(s().cbRememberSettings, Qt::LeftButton);
    restart();
    EXPECT_EQ(userSettings().childGroups(), QStringList{u"geolocation"_s});
    EXPECT_EQ(userSettings().value(u"geolocation/accessKey"_s), u"secret"_s);
    EXPECT_EQ(s().latitudeText(), u"29.0825"_s);
    EXPECT_EQ(s().calcMethodItem(), u"Kuwait"_s);
    EXPECT_FALSE(s().summerTime());
    EXPECT_FALSE(s().rememberSettings());
    EXPECT_FALSE(s().eTimeZone->isReadOnly());
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

// A file damaged by hand or by a crash: the bad values keep their start
// values, the good ones come in, and the program starts and ends normally.
TEST_F(RememberSettingsTest, ADamagedFileStartsWithTheStartValuesForTheBadKeys) {
    endProgram();
    writeSettingsFile("[geolocation]\n"
                      "accessKey=secret\n"
                      "[settings]\n"
                      "remember=true\n"
                      "latitude=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18garbage)\n"
                      "longitude=10.75\n"
                      "timeZone=three\n"
                      "calcMethod=Muslim World League\n"
                      "asrMethod=Hanafi\n"
                      "highLatMethod=42\n"
                      "summerTime=maybe\n"
                      "roundTimeZone=false\n"
                      "fajrAngle=\n"
                      "ishaAngle=18.5\n"
                      "zone=Europe/Oslo\n"
                      "\x01\x02\xff not a line\n"
                      "[settings\n");
    ModalAnswerer answerer;
    restart();
    EXPECT_EQ(s().latitudeText(), u"29.0825"_s);
    EXPECT_EQ(s().longitudeText(), u"10.75"_s);
    EXPECT_EQ(s().timeZoneText(), u"3.0"_s);
    EXPECT_EQ(s().calcMethodItem(), u"Kuwait"_s);
    EXPECT_EQ(s().asrJuristicItem(), u"Hanafi"_s);
    EXPECT_EQ(s().highLatItem(), u"No adjustment"_s);
    EXPECT_FALSE(s().summerTime());
    EXPECT_FALSE(s().roundTimeZone());
    EXPECT_EQ(s().eFA->text(), u"12.0"_s);
    EXPECT_EQ(s().eIA->text(), u"18.5"_s);
    EXPECT_EQ(s().zoneText(), u"Europe/Oslo"_s);
    EXPECT_TRUE(s().rememberSettings());
    calculate();
    EXPECT_EQ(memoLines().size(), 35);

    // The end writes the file whole again, the key for the service kept.
    endProgram();
    EXPECT_EQ(userSettings().value(u"geolocation/accessKey"_s), u"secret"_s);
    EXPECT_EQ(userSettings().value(u"settings/latitude"_s), u"29.0825"_s);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

} // namespace
} // namespace orvanta::testing
