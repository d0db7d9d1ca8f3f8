/*
 * Checks the settings page of per-prayer minute offsets from the spin boxes through to the printed
 * times. One test finds the page in the options window's tabs and checks its boxes at rest, one
 * steps the Isha box and follows the change into the single-day report and the timetable, and one
 * reads the tool tip of a calculation method. The offsets live in the settings window, so the
 * fixture zeroes them after each test.
 */
#include "settings_window_fixture.h"
#include "ui/settings/adjustments_page.h"
#include "ui/settings/options_window.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_texts.h"
#include "support/program_windows.h"

#include <QSpinBox>
#include <QTabWidget>

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

class AdjustmentsPageTest : public SettingsWindowTest {
protected:
    // The offsets are cleared while the settings window is still up, before the base class takes
    // its own part down.
    void TearDown() override {
        s().setAdjustments({});
        SettingsWindowTest::TearDown();
    }
};

TEST_F(AdjustmentsPageTest, APageOfMoreSettingsWithSixNamedBoxesAtZero) {
    QTabWidget* pages = s().optionsWindow().pcOptions;
    qsizetype found = -1;
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->tabText(i) == u"Adjustments"_s) {
            found = i;
        }
    }
    ASSERT_GE(found, 0);
    EXPECT_EQ(pages->widget(static_cast<int>(found)), &s().adjustmentsPage());
    const QStringList names{u"Fajr"_s, u"Sunrise"_s, u"Dhuhr"_s, u"Asr"_s, u"Maghrib"_s, u"Isha"_s};
    for (std::size_t i = 0; i < prayerCount; ++i) {
        QSpinBox* box = s().adjustmentsPage().spinBoxes[i];
        const QString& name = names[static_cast<qsizetype>(i)];
        EXPECT_EQ(box->objectName(), u"seAdjust"_s + name);
        EXPECT_EQ(box->accessibleName(), name);
        EXPECT_EQ(box->value(), 0);
        EXPECT_EQ(box->minimum(), -59);
        EXPECT_EQ(box->maximum(), 59);
    }
}

TEST_F(AdjustmentsPageTest, IshaPlusTwoMovesIshaInTheReportAndTheTimetable) {
    calculate();
    const QStringList before = memoLines();
    ASSERT_TRUE(before.contains(u"Isha\t: \t20:06"_s));

    // Two key presses from 0 give +2, so 20:06 becomes 20:08.
    QSpinBox* isha = s().adjustmentsPage().spinBoxes[static_cast<std::size_t>(Prayer::Isha)];
    isha->setFocus();
    QTest::keyClick(isha, Qt::Key_Up);
    QTest::keyClick(isha, Qt::Key_Up);
    EXPECT_EQ(s().adjustments(), (Adjustments{0, 0, 0, 0, 0, 2}));
    calculate();
    const QStringList after = memoLines();
    EXPECT_TRUE(after.contains(u"Isha\t: \t20:08"_s));
    EXPECT_TRUE(after.contains(u"Adjustments: Isha +2 minutes"_s));

    // A day count switches the memo from the single-day report to a timetable.
    mainWindow()->eDayCount->setText(u"2"_s);
    calculate();
    const QString table = memoLines().join(u'\n');
    EXPECT_TRUE(table.contains(u"Adjustments: Isha +2 minutes"_s));
    EXPECT_TRUE(table.contains(u"\t20:08\t"_s)) << table.toStdString();
    mainWindow()->eDayCount->clear();
}

TEST_F(AdjustmentsPageTest, AnAuthoritysItemCarriesItsParametersAsToolTip) {
    const int index = static_cast<int>(ui_texts::calcMethodItems.indexOf(u"Turkey (Diyanet)"_s));
    // Also stops the test when the item is missing, as indexOf then gives -1.
    ASSERT_GE(index, 7);
    EXPECT_EQ(s().cbCalcMethod->itemData(index, Qt::ToolTipRole).toString(),
              u"Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes"_s);
    EXPECT_FALSE(s().cbCalcMethod->itemData(0, Qt::ToolTipRole).isValid());
}

}  // namespace
}  // namespace orvanta::testing
