#include "settings/texts.h"
#include "settings_window_fixture.h"
#include "ui/settings/shape_button.h"
#include "calendar/calendar_texts.h"
#include "ui/settings/settings_window_texts.h"
#include "support/program_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimeZone>

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

class SummerTimeWindowTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        s().setDatabasePath(world.database(u"zoned.db"_s, WorldDb::zonedSql));
    }
    // The offset the time zone edit shows once the events have run.
    static QString shownOffset() {
        QCoreApplication::processEvents();
        return s().eTimeZone->text();
    }

    WorldDb world;
};

TEST_F(SummerTimeWindowTest, StartsUntickedWithTheComputersOwnZone) {
    EXPECT_FALSE(s().cbSummerTime->isChecked());
    EXPECT_FALSE(s().cbRememberSettings->isChecked());
    EXPECT_EQ(s().zoneText(), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    EXPECT_FALSE(s().eTimeZone->isReadOnly());
    EXPECT_TRUE(s().cbRoundTZ->isEnabled());

    QStringList items;
    for (int i = 0; i < s().ceZone->count(); ++i) {
        items << s().ceZone->itemText(i);
    }
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
    EXPECT_TRUE(items.contains(u"Europe/Oslo"_s));
    EXPECT_TRUE(items.contains(u"Australia/Lord_Howe"_s));
    EXPECT_EQ(s().ceZone->insertPolicy(), QComboBox::NoInsert);

    // Any part of the name, in any case, finds the zone.
    QCompleter* completer = s().ceZone->completer();
    ASSERT_NE(completer, nullptr);
    completer->setCompletionPrefix(u"oslo"_s);
    EXPECT_EQ(completer->currentCompletion(), u"Europe/Oslo"_s);

    const struct {
        QWidget* control;
        QString name;
        QString hint;
    } named[] = {
        {s().cbSummerTime, u"Summer Time"_s,
         u"Take each date's clock offset, summer time included, from the place's time zone"_s},
        {s().cbRememberSettings, u"Remember Settings"_s, u"Start with these settings next time"_s},
        {s().ceZone, ui_texts::zoneName, ui_texts::zoneHint},
    };
    for (const auto& n : named) {
        EXPECT_EQ(n.control->accessibleName(), n.name);
        EXPECT_EQ(n.control->toolTip(), n.hint);
    }
    // Tab goes on from "Round Time Zone" in reading order.
    EXPECT_EQ(s().cbRoundTZ->nextInFocusChain(), s().cbRememberSettings);
    EXPECT_EQ(s().cbRememberSettings->nextInFocusChain(), s().cbSummerTime);
    EXPECT_EQ(s().cbSummerTime->nextInFocusChain(), s().ceZone);
}

TEST_F(SummerTimeWindowTest, TheTimeZoneEditShowsTheOffsetOfTheDatePickersDate) {
    s().ceZone->setEditText(u"Europe/Oslo"_s);
    EXPECT_EQ(s().eTimeZone->text(), u"3.0"_s) << "unticked, the zone changes nothing";

    mainWindow()->deDate->setDate(QDate(2026, 7, 15));
    QTest::mouseClick(s().cbSummerTime, Qt::LeftButton);
    ASSERT_TRUE(s().summerTime());
    EXPECT_EQ(shownOffset(), u"2"_s);
    EXPECT_TRUE(s().eTimeZone->isReadOnly());
    EXPECT_FALSE(s().cbRoundTZ->isEnabled());

    mainWindow()->deDate->setDate(QDate(2026, 1, 15));
    EXPECT_EQ(shownOffset(), u"1"_s);
    retype(s().ceZone, u"Australia/Lord_Howe"_s);
    EXPECT_EQ(shownOffset(), u"11"_s);
    mainWindow()->deDate->setDate(QDate(2026, 7, 15));
    EXPECT_EQ(shownOffset(), u"10.5"_s);
    retype(s().ceZone, u"Asia/Kathmandu"_s);
    EXPECT_EQ(shownOffset(), u"5.75"_s);

    // An unknown zone leaves the last offset shown; the calculation names it.
    retype(s().ceZone, u"Foo/Bar"_s);
    EXPECT_EQ(shownOffset(), u"5.75"_s);

    // The yellow shape and the rounding have no say meanwhile.
    s().eLongitude->setText(u"100"_s);
    QTest::mouseClick(s().ccManCalc, Qt::LeftButton);
    s().ccManCalcMouseDown();
    EXPECT_EQ(s().eTimeZone->text(), u"5.75"_s);

    // Unticked, the edit is the time zone again, with what it shows.
    QTest::mouseClick(s().cbSummerTime, Qt::LeftButton);
    EXPECT_FALSE(s().eTimeZone->isReadOnly());
    EXPECT_TRUE(s().cbRoundTZ->isEnabled());
    retype(s().ceZone, u"Europe/Oslo"_s);
    mainWindow()->deDate->setDate(QDate(2026, 1, 15));
    EXPECT_EQ(shownOffset(), u"5.75"_s);
    QTest::mouseClick(s().ccManCalc, Qt::LeftButton);
    EXPECT_EQ(s().eTimeZone->text(), u"6"_s);
}

TEST_F(SummerTimeWindowTest, ADoubleClickTakesTheRowsZone) {
    ModalAnswerer answerer;
    loadLocation(u"Norway"_s, QString());
    doubleClickRow(1);
    EXPECT_EQ(s().zoneText(), u"Europe/Oslo"_s);
    EXPECT_EQ(s().latitudeText(), u"59.913"_s);
    EXPECT_EQ(s().timeZoneText(), u"0"_s) << "unticked, the longitude rule as before";

    // Ticked, the offset comes from the zone, not from the longitude.
    mainWindow()->deDate->setDate(QDate(2026, 7, 15));
    s().cbSummerTime->setChecked(true);
    loadLocation(u"Kuwait"_s, QString());
    doubleClickRow(1);
    EXPECT_EQ(s().zoneText(), u"Asia/Kuwait"_s);
    EXPECT_EQ(shownOffset(), u"3"_s);

    // A row without a zone keeps the one chosen.
    loadLocation(u"Nowhere"_s, u"No Zone"_s);
    doubleClickRow(1);
    EXPECT_EQ(s().cityText(), u"No Zone"_s);
    EXPECT_EQ(s().zoneText(), u"Asia/Kuwait"_s);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

// A zone that world.db names but this computer's time zone data lacks (an
// older tzdata, say): the calculation says so and computes nothing.
TEST_F(SummerTimeWindowTest, AZoneThisComputerDoesNotKnowIsNamedWhenCalculating) {
    ModalAnswerer answerer;
    s().cbSummerTime->setChecked(true);
    loadLocation(u"Nowhere"_s, u"Old Town"_s);
    doubleClickRow(1);
    ASSERT_EQ(s().zoneText(), u"Mars/Olympus"_s);
    calculate();
    EXPECT_EQ(
        answerer.messages,
        QStringList{u"The time zone \"Mars/Olympus\" is not known. Choose one from the list."_s});
    EXPECT_TRUE(mainWindow()->mPTimes->toPlainText().isEmpty());

    mainWindow()->eDayCount->setText(u"30"_s);
    retype(s().ceZone, QString());
    calculate();
    EXPECT_EQ(answerer.messages.mid(1), QStringList{texts::zoneMissing});
    EXPECT_TRUE(mainWindow()->mPTimes->toPlainText().isEmpty());
}

} // namespace
} // namespace orvanta::testing
