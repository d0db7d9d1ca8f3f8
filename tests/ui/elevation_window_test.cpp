// "Elevation (m)" in the settings window: typed, taken from the city grid and
// from detection, checked, remembered; and the correction in More Settings.

#include "report/report_texts.h"
#include "settings/texts.h"
#include "settings_window_fixture.h"
#include "support/program_windows.h"
#include "ui/settings/adjustments_page.h"
#include "ui/settings/settings_window_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

// Ifrane and Fes as world.db knows them, and a town without a figure.
constexpr const char* moroccoSql = R"(
    CREATE TABLE World (id INTEGER PRIMARY KEY, code TEXT, Country TEXT, City TEXT,
                        latitude REAL, longitude REAL, TimeZone TEXT, elevation INTEGER);
    INSERT INTO World (code, Country, City, latitude, longitude, TimeZone, elevation) VALUES
        ('MA', 'Morocco', 'Fes', 34.03313, -5.00028, 'Africa/Casablanca', 406),
        ('MA', 'Morocco', 'Ifrane', 33.52666, -5.10776, 'Africa/Casablanca', 1648),
        ('MA', 'Morocco', 'Nowhere Known', 33.0, -6.0, 'Africa/Casablanca', NULL);
)";

class ElevationWindowTest : public PrivateSettingsTest {
protected:
    void SetUp() override {
        PrivateSettingsTest::SetUp();
        s().setDatabasePath(world.database(u"morocco.db"_s, moroccoSql));
    }
    void TearDown() override {
        s().setElevationCorrection(false);
        PrivateSettingsTest::TearDown();
    }
    static QCheckBox* correction() { return s().adjustmentsPage().cbElevationCorrection; }
    static void chooseMorocco() {
        s().cbCalcMethod->setCurrentIndex(
            static_cast<int>(ui_texts::calcMethodItems.indexOf(u"Morocco"_s)));
    }
    // The text after the tab of a report line that starts with `name`.
    static QString time(const QString& name) {
        for (const QString& line : memoLines()) {
            if (line.startsWith(name + u"\t: \t"_s)) {
                return line.mid(name.size() + 4);
            }
        }
        return {};
    }

    WorldDb world;
};

TEST_F(ElevationWindowTest, AFieldOfItsOwnBelowThePlaceStartingAtSeaLevel) {
    QLineEdit* e = s().eElevation;
    EXPECT_EQ(e->text(), u"0"_s);
    EXPECT_EQ(e->accessibleName(), u"Elevation (m)"_s);
    EXPECT_EQ(e->toolTip(), ui_texts::elevationHint);
    auto* label = s().findChild<QLabel*>(u"eElevationLabel"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"Elevation (m):"_s);
    EXPECT_EQ(label->buddy(), e);
    // Typed keys of a number only, a minus where it starts one.
    retype(e, u"-4x3m0"_s);
    EXPECT_EQ(e->text(), u"-430"_s);
}

// A double click on a grid row brings the place's elevation with it; a place
// without a figure is at sea level rather than at the last place's height.
TEST_F(ElevationWindowTest, TheGridsDoubleClickTakesThePlacesElevation) {
    ModalAnswerer answerer;
    loadLocation(u"Morocco"_s, u""_s);
    ASSERT_EQ(s().sgCity->rowCount(), 4);
    doubleClickRow(2);
    EXPECT_EQ(s().cityText(), u"Ifrane"_s);
    EXPECT_EQ(s().elevationText(), u"1648"_s);
    doubleClickRow(3);
    EXPECT_EQ(s().cityText(), u"Nowhere Known"_s);
    EXPECT_EQ(s().elevationText(), u"0"_s);
    doubleClickRow(1);
    EXPECT_EQ(s().elevationText(), u"406"_s);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

// Picked from the grid, Ifrane gets the ministry's times with nothing typed:
// its table of 20 March 2020 (for a point 20 km south of the town) has
// Sunrise 07:16 and Maghrib 19:40, and the report names the elevation.
TEST_F(ElevationWindowTest, IfranePickedFromTheGridGetsTheMinistrysTimes) {
    ModalAnswerer answerer;
    loadLocation(u"Morocco"_s, u"Ifrane"_s);
    doubleClickRow(1);
    QTest::mouseClick(s().cbSummerTime, Qt::LeftButton);
    chooseMorocco();
    mainWindow()->deDate->setDate(QDate(2020, 3, 20));
    calculate();
    const QStringList lines = memoLines();
    const qsizetype method = lines.indexOf(u"Calculation method: Morocco"_s);
    ASSERT_GE(method, 0) << answerer.messages.join(u'|').toStdString();
    EXPECT_EQ(lines.value(method + 1), u"Elevation: 1648 m"_s);
    EXPECT_EQ(time(u"Sunrise"_s), u"07:17"_s);
    EXPECT_EQ(time(u"Maghrib"_s), u"19:40"_s);

    // Another method leaves it alone, and so says nothing of it.
    s().cbCalcMethod->setCurrentIndex(2);
    calculate();
    EXPECT_FALSE(memoLines().join(u'\n').contains(u"Elevation:"_s));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

// Detection fills the detected row's elevation when world.db knows the place
// (by name and country, near the point); a double click adopts it.
TEST_F(ElevationWindowTest, DetectionTakesTheElevationOfAKnownPlace) {
    EXPECT_EQ(s().placeElevation(u"Ifrane"_s, u"Morocco"_s, 33.53, -5.11), 1648);
    EXPECT_EQ(s().placeElevation(u"ifrane"_s, u"MA"_s, 33.53, -5.11), 1648);
    // Another town of the name far off, a place without a figure, none.
    EXPECT_EQ(s().placeElevation(u"Ifrane"_s, u"Morocco"_s, 33.0, -5.11), std::nullopt);
    EXPECT_EQ(s().placeElevation(u"Nowhere Known"_s, u"Morocco"_s, 33.0, -6.0), std::nullopt);
    EXPECT_EQ(s().placeElevation(u"Atlantis"_s, u"Morocco"_s, 33.53, -5.11), std::nullopt);

    s().setCityGridRowCount(3);
    const QStringList row{u"MA"_s, u"Morocco"_s, u"Ifrane"_s, u"33.527"_s, u"-5.108"_s};
    for (int c = 0; c < row.size(); ++c) {
        s().setCityGridCell(1, c, row[c]);
    }
    s().setCityGridElevation(1, 1648);
    doubleClickRow(1);
    EXPECT_EQ(s().elevationText(), u"1648"_s);
    s().setCityGridElevation(1, std::nullopt);
    doubleClickRow(1);
    EXPECT_EQ(s().elevationText(), u"0"_s);
}

TEST_F(ElevationWindowTest, AnElevationOutOfRangeOrNoNumberIsRefusedWithItsField) {
    chooseMorocco();
    const struct {
        const char* text;
        QString message;
    } cases[] = {
        {"9001", u"The elevation 9001 is out of range: enter a value from -500 to 9000."_s},
        {"", texts::calcError + u"'' is not a valid floating point value\n"_s +
                 u"The text in Elevation (m) is not a number: enter a value from -500 to 9000."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ModalAnswerer answerer;
        retype(s().eElevation, QString::fromLatin1(c.text));
        calculate();
        QTRY_COMPARE(answerer.messages.size(), 1);
        EXPECT_EQ(answerer.messages.value(0), c.message);
    }
    retype(s().eElevation, u"0"_s);
}

// The box in More Settings applies the elevation to any method; unticked, or
// at elevation 0, the memo is what it was to the character.
TEST_F(ElevationWindowTest, TheCorrectionInMoreSettingsAppliesItToAnyMethod) {
    ModalAnswerer answerer;
    EXPECT_FALSE(correction()->isChecked());
    EXPECT_EQ(correction()->text(), u"Correct Sunrise, Sunset and Maghrib for elevation"_s);
    EXPECT_EQ(correction()->accessibleName(), correction()->text());
    EXPECT_EQ(correction()->parentWidget(), &s().adjustmentsPage());

    calculate();
    const QStringList seaLevel = memoLines();
    retype(s().eElevation, u"406"_s);
    calculate();
    EXPECT_EQ(memoLines(), seaLevel) << "Kuwait keeps the sea's horizon";

    QTest::mouseClick(correction(), Qt::LeftButton);
    ASSERT_TRUE(s().elevationCorrection());
    calculate();
    const QStringList corrected = memoLines();
    EXPECT_TRUE(corrected.contains(u"Elevation: 406 m"_s));
    EXPECT_NE(corrected.filter(u"Sunrise\t"_s), seaLevel.filter(u"Sunrise\t"_s));
    EXPECT_EQ(corrected.filter(u"Fajr\t"_s), seaLevel.filter(u"Fajr\t"_s));

    retype(s().eElevation, u"0"_s);
    calculate();
    EXPECT_EQ(memoLines(), seaLevel);
    QTest::mouseClick(correction(), Qt::LeftButton);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

TEST_F(ElevationWindowTest, RememberedWithTheOtherSettings) {
    retype(s().eElevation, u"1648"_s);
    QTest::mouseClick(correction(), Qt::LeftButton);
    QTest::mouseClick(s().cbRememberSettings, Qt::LeftButton);
    restart();
    EXPECT_EQ(s().elevationText(), u"1648"_s);
    EXPECT_TRUE(s().elevationCorrection());
    QTest::mouseClick(s().cbRememberSettings, Qt::LeftButton);
    restart();
    EXPECT_EQ(s().elevationText(), u"0"_s);
    EXPECT_FALSE(s().elevationCorrection());
}

} // namespace
} // namespace orvanta::testing
