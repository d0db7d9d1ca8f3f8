#include "settings_window_fixture.h"
#include "support/program_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// The zone hint as a user meets it: Oslo picked from the grid without
// "Summer Time". Which text and when is settings/zone_hint's, tested there;
// here, that the window asks at the moments that matter.
namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

class ZoneHintWindowTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        s().setDatabasePath(world.database(u"zoned.db"_s, WorldDb::zonedSql));
        mainWindow()->deDate->setDate(QDate(2026, 12, 16));
    }
    static QString hint() {
        QCoreApplication::processEvents();
        return s().lZoneHint->text();
    }
    static void pick(const QString& country, const QString& city) {
        loadLocation(country, city);
        doubleClickRow(1);
    }

    WorldDb world;
    ModalAnswerer answerer;
};

const QString osloWinter =
    u"Oslo's clocks show UTC+1 on 16/12/2026 (Europe/Oslo); tick Summer Time to use them."_s;

TEST_F(ZoneHintWindowTest, OsloPickedWithoutSummerTimeShowsWhatItsClocksShow) {
    EXPECT_EQ(hint(), QString()) << "nothing picked yet";
    pick(u"Norway"_s, u"Oslo"_s);
    ASSERT_EQ(s().timeZoneText(), u"0"_s);
    EXPECT_EQ(hint(), osloWinter);

    // Another date of the main window: the clocks of that date.
    mainWindow()->deDate->setDate(QDate(2026, 7, 1));
    EXPECT_EQ(hint(),
              u"Oslo's clocks show UTC+2 on 01/07/2026 (Europe/Oslo); tick Summer Time to use "
              "them."_s);

    // Ticked: gone; unticked again: back.
    QTest::mouseClick(s().cbSummerTime, Qt::LeftButton);
    EXPECT_EQ(hint(), QString());
    QTest::mouseClick(s().cbSummerTime, Qt::LeftButton);
    mainWindow()->deDate->setDate(QDate(2026, 12, 16));
    EXPECT_EQ(hint(), osloWinter);

    // The user types the clocks' offset: they agree, nothing to say.
    retype(s().eTimeZone, u"1"_s);
    EXPECT_EQ(hint(), QString());
    retype(s().eTimeZone, u"2"_s);
    EXPECT_EQ(hint(), osloWinter);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

TEST_F(ZoneHintWindowTest, GoesWithAPlaceWithoutAZoneOrWhoseClocksAgree) {
    pick(u"Norway"_s, u"Oslo"_s);
    ASSERT_EQ(hint(), osloWinter);
    pick(u"Nowhere"_s, u"No Zone"_s);
    EXPECT_EQ(hint(), QString());

    // Al-Fahaheel's longitude gives 3, as its clocks show.
    pick(u"Norway"_s, u"Oslo"_s);
    ASSERT_FALSE(hint().isEmpty());
    pick(u"Kuwait"_s, u"Al-Fahaheel"_s);
    EXPECT_EQ(s().timeZoneText(), u"3"_s);
    EXPECT_EQ(hint(), QString());

    // A zone this computer does not know says nothing rather than guessing.
    pick(u"Nowhere"_s, u"Old Town"_s);
    EXPECT_EQ(hint(), QString());
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

} // namespace
} // namespace orvanta::testing
