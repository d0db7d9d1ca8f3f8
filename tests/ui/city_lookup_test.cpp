/*
 * Drives the place search of the settings window against a small world database, from the typed
 * country and city to the result grid, the city list and the edits that a double click fills. The
 * fixture points the window at that database before each test, and a ModalAnswerer stands in for
 * the user at message boxes and at the login that asks for a database path. The tests cover
 * matching, refused input, adopting a row, right-to-left locales, a reopened window and database
 * faults. Grid row 0 holds the headers, so place n of a result, counted from 0, sits in grid row n
 * + 1.
 */
#include "places/city_database.h"
#include "places/places_texts.h"
#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings_window_fixture.h"
#include "support/program_windows.h"
#include "ui/settings/settings_window_texts.h"
#include "ui/settings/shape_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

using Rows = QList<QStringList>;

// The rows in the order and the text form in which the grid shows them, so a changed order or
// rounding fails the comparisons. Two places named Salmiya stay apart by their coordinates, and
// the empty latitude of Hawalli is a NULL in the database. Tests pick rows by index, so a new row
// belongs at the end.
const Rows kuwaitRows{
    {"KW", "Kuwait", "Kuwait City", "29.370", "47.978"},
    {"KW", "Kuwait", "Al-Fahaheel", "29.082", "48.130"},
    {"KW", "Kuwait", "Salmiya", "29.334", "48.076"},
    {"KW", "Kuwait", "Salmiya", "29.342", "48.071"},
    {"KW", "Kuwait", "Hawalli", "", "48.029"},
    {"KW", "Kuwait", "AL JAHRA", "29.337", "47.658"},
};

// The name column in row order, with duplicates kept: the city list is expected to show Salmiya
// twice for Kuwait.
QStringList citiesOf(const Rows& rows) {
    QStringList cities;
    for (const QStringList& row : rows) {
        cities << row[2];
    }
    return cities;
}

class CityLookupTest : public SettingsWindowTest {
protected:
    // The base class comes first, since s() is used right after it.
    void SetUp() override {
        SettingsWindowTest::SetUp();
        s().setDatabasePath(world.path());
    }

    WorldDb world;
};

TEST_F(CityLookupTest, LooksUpWholeBoundTextsWithoutRegardToCase) {
    const struct {
        QString country;
        QString city;
        Rows rows;
    } cases[] = {
        {"kuwait", "", kuwaitRows},
        {" Kuwait", "", {}},  // no trimming
        // Neither text is in a list that the combos could match it to.
        {"ATLANTIS", "", {{"AT", "Atlantis", "Poseidonia", "36.000", "-25.000"}}},
        {"KUWAIT", "al jahra", {kuwaitRows[5]}},
        {"Cote D'Ivoire (Ivory Coast)", "",
         {{"CI", "Cote D'Ivoire (Ivory Coast)", "Abidjan", "5.310", "-4.013"},
          {"CI", "Cote D'Ivoire (Ivory Coast)", "Man's Town", "7.413", "-7.554"}}},
        {"cote d'ivoire (ivory coast)", "MAN'S TOWN",
         {{"CI", "Cote D'Ivoire (Ivory Coast)", "Man's Town", "7.413", "-7.554"}}},
        {"Kuwait", "salmiya", {kuwaitRows[2], kuwaitRows[3]}},
        {"x' OR '1'='1", "", {}},
        {"Kuwait", "x' OR '1'='1", {}},
        {"Kuwait", "Jeddah", {}},
        // Typed with accents, found as world.db writes its names.
        {"Kuwait", "Al Jahrá", {kuwaitRows[5]}},
        {"KUWAIT", "SALMÍYA", {kuwaitRows[2], kuwaitRows[3]}},
    };
    // One answerer serves the whole loop, so a message box from any case shows up in the check
    // after it; finding nothing is not an error here.
    ModalAnswerer answerer;
    for (const auto& c : cases) {
        const std::string what = (c.country + u'/' + c.city).toStdString();
        // Shown beforehand so that the check below proves that the lookup hid it.
        s().cbCC->show();
        loadLocation(c.country, c.city);

        EXPECT_EQ(resultRows(), c.rows) << what;
        EXPECT_EQ(cityItems(), citiesOf(c.rows)) << what;
        EXPECT_EQ(gridRow(0), translatedTexts(ui_texts::cityGridHeaders)) << what;
        // The edits keep what was entered (an empty city is not replaced by
        // the first place found, so the next click lists all again).
        EXPECT_EQ(s().countryText().toLower(), c.country.toLower()) << what;
        // Compared without case, as a combo may replace what was typed with the spelling of its
        // own matching item.
        EXPECT_EQ(s().cityText().toLower(), c.city.toLower()) << what;
        EXPECT_FALSE(s().cbCC->isVisible()) << what;
        // No override cursor may be left on the application's stack once the lookup is over.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << what;
    }
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

TEST_F(CityLookupTest, AnEmptyCountryIsRefusedAndTheLastResultStays) {
    ModalAnswerer answerer;
    loadLocation("Kuwait", "");
    ASSERT_EQ(resultRows(), kuwaitRows);
    s().cbCC->show();

    // The city alone would match two rows, so unchanged results show that the refusal came before
    // any search.
    loadLocation("", "Salmiya");
    EXPECT_EQ(answerer.messages, QStringList{"No country selected!"});
    EXPECT_FALSE(s().cbCC->isVisible());
    EXPECT_EQ(resultRows(), kuwaitRows);
    EXPECT_EQ(cityItems(), citiesOf(kuwaitRows));
}

TEST_F(CityLookupTest, DoubleClickAdoptsTheShownCityAndCoordinatesAndDerivesTheTimeZone) {
    ModalAnswerer answerer;
    loadLocation("Kuwait", "");
    // Differs from the country of the listed rows, so the loop below can tell that a double click
    // leaves this edit alone.
    enter(s().ceCountry, "Saudi Arabia");
    // Chosen without any change event: a calculation reads the item itself.
    {
        // The blocker lives only for this scope; after it the combo sends its signals again.
        const QSignalBlocker quiet(s().cbHighLatsMethod);
        s().cbHighLatsMethod->setCurrentIndex(1);
    }
    EXPECT_EQ(readCalcSettings(s()).highLatAdjust, HighLatAdjust::MiddleOfNight);

    const struct {
        int row;
        QString city, latitude, longitude, timeZone;
    } cases[] = {
        {4, "Salmiya", "29.342", "48.071", "3"},
        {2, "Al-Fahaheel", "29.082", "48.130", "3"},
        {5, "Hawalli", "", "48.029", "3"},  // a NULL latitude copies as it shows
    };
    // Grid row 4 is kuwaitRows[3], the second Salmiya, so its latitude 29.342 proves that the row
    // clicked is used and not the first place of that name. The zone comes from the longitude at
    // 15 degrees an hour: 48.071 / 15 is about 3.2, shown as 3.
    for (const auto& c : cases) {
        doubleClickRow(c.row);
        EXPECT_EQ(s().cityText(), c.city);
        EXPECT_EQ(s().latitudeText(), c.latitude) << c.city.toStdString();
        EXPECT_EQ(s().longitudeText(), c.longitude) << c.city.toStdString();
        EXPECT_EQ(s().timeZoneText(), c.timeZone) << c.city.toStdString();
        EXPECT_EQ(s().countryText(), QStringLiteral("Saudi Arabia"));  // never copied
    }

    // The header row is no place.
    doubleClickRow(0);
    // The values are still those of the last case, grid row 5.
    EXPECT_EQ(s().cityText(), QStringLiteral("Hawalli"));
    EXPECT_EQ(s().longitudeText(), QStringLiteral("48.029"));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

// Right-to-left locales show a western longitude with a direction mark
// before the minus; the double click's zone reads past it.
TEST_F(CityLookupTest, DoubleClickDerivesTheZoneOfAWesternPlaceInRightToLeftLocales) {
    // The default locale is shared by the whole process, so it is kept here and put back after the
    // loop for the tests that follow.
    const QLocale before;
    for (const char* name : {"ar_SA", "fa_IR", "he_IL"}) {
        SCOPED_TRACE(name);
        const QLocale locale{QString::fromLatin1(name)};
        QLocale::setDefault(locale);
        ModalAnswerer answerer;
        loadLocation("Atlantis", "");
        doubleClickRow(1);
        // The expected text is built with the same locale, so its digits, minus and direction mark
        // are compared as well.
        EXPECT_EQ(s().longitudeText(), coordinateText(-25.0, locale));
        // In the locale's own form, as the longitude beside it.
        EXPECT_EQ(s().timeZoneText(), formatNumber(-1, locale));
        // The longitude -25 gives -25 / 15, about -1.67 hours, and the fraction is dropped towards
        // zero: -1, not -2. Reading the text back proves that the locale's form is still a number
        // to the program.
        EXPECT_EQ(parseNumber(s().timeZoneText(), locale), -1.0);
        EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
    }
    QLocale::setDefault(before);
}

TEST_F(CityLookupTest, AfterTheWindowIsShownAgainItsEmptiedRowsAdoptNothing) {
    ModalAnswerer answerer;
    loadLocation("Kuwait", "");
    s().close();
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s()));

    // The grid keeps its row count after reopening, one header and six places, while the cells of
    // the place rows are blank.
    ASSERT_EQ(s().sgCity->rowCount(), 1 + kuwaitRows.size());
    EXPECT_EQ(gridRow(0), translatedTexts(ui_texts::cityGridHeaders));
    EXPECT_EQ(gridRow(2), QStringList(5, QString()));
    doubleClickRow(2);
    EXPECT_EQ(s().cityText(), QString());
    // Grid row 2 held Al-Fahaheel at 29.082 and 48.130 before the window was closed. The longer
    // values here therefore do not come from that row, and the blank cells have not overwritten
    // them.
    EXPECT_EQ(s().latitudeText(), QStringLiteral("29.0825"));
    EXPECT_EQ(s().longitudeText(), QStringLiteral("48.130278"));
    EXPECT_EQ(s().timeZoneText(), QStringLiteral("3.0"));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(u'|').toStdString();
}

TEST_F(CityLookupTest, EveryDatabaseFaultShowsTheDbErrorWithFileAndReasonAndEmptiesGridAndList) {
    const struct {
        const char* what;
        QString path;  // empty: found nowhere, so the login asks and is cancelled
    } cases[] = {
        {"missing file", world.missing()},
        {"login cancelled", QString()},
        {"not a database", world.file("junk.db", QByteArray(4096, 'x'))},
        {"no World table",
         world.database("other.db", "CREATE TABLE Places (Country TEXT, City TEXT);")},
        {"no latitude column",
         world.database("narrow.db",
                        "CREATE TABLE World (code TEXT, Country TEXT, City TEXT, longitude REAL);"
                        "INSERT INTO World VALUES ('KW', 'Kuwait', 'Salmiya', 48.0761);")},
        // "Load Location" with the City box empty over a row with a 3 MB
        // name: refused at once, not read (the window froze for 14 s).
        {"a hostile name",
         world.database("hostile.db",
                        "CREATE TABLE World (code TEXT, Country TEXT, City TEXT, latitude REAL,"
                        " longitude REAL); INSERT INTO World VALUES ('KW', 'Kuwait',"
                        " printf('%.*c', 3000000, 'z'), 29.0, 48.0);")},
    };
    // Each case first fills the grid from the good database. Without that, an empty grid after the
    // fault would prove nothing.
    for (const auto& c : cases) {
        ModalAnswerer answerer;
        s().setDatabasePath(world.path());
        loadLocation("Kuwait", "");
        ASSERT_EQ(resultRows(), kuwaitRows) << c.what;

        s().setDatabasePath(c.path);
        // Clicks the button directly, so the search repeats with the country and city already
        // entered and only the database differs.
        QTest::mouseClick(s().bLoadCity, Qt::LeftButton);
        // The kept text, then the file and SQLite's reason; without a file
        // (the login cancelled) the text alone.
        ASSERT_EQ(answerer.messages.size(), 1) << c.what;
        if (c.path.isEmpty()) {
            EXPECT_EQ(answerer.messages[0], ui_texts::cityDbError);
        } else {
            // The path is expected in the platform's own separators, followed by a colon and a
            // blank.
            const QString cause = QDir::toNativeSeparators(c.path) + u": "_s;
            // SQLite's wording is not fixed here; the message only has to be longer than the known
            // prefix, so that some reason follows it.
            EXPECT_TRUE(answerer.messages[0].startsWith(ui_texts::cityDbError + cause) &&
                        answerer.messages[0].size() >
                            ui_texts::cityDbError.toString().size() + cause.size())
                << answerer.messages[0].toStdString();
        }
        // One entry for the one message, and it is false: the busy state had ended by the time the
        // box opened.
        EXPECT_EQ(answerer.busyAtMessage, QList<bool>{false}) << c.what;
        EXPECT_EQ(answerer.loginsShown, c.path.isEmpty() ? 1 : 0) << c.what;
        // Only the header row is left.
        EXPECT_EQ(s().sgCity->rowCount(), 1) << c.what;
        EXPECT_EQ(gridRow(0), translatedTexts(ui_texts::cityGridHeaders)) << c.what;
        EXPECT_TRUE(cityItems().isEmpty()) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
    }
}

TEST_F(CityLookupTest, TheDbLoginPathServesTheRestOfTheRunOnceItWorks) {
    ModalAnswerer answerer;
    // The answers are used in order, one for each login: an empty path cancels, the second names a
    // missing file and the third is the good database.
    answerer.logins = QStringList{QString(), world.missing(), world.path()};
    s().setDatabasePath(QString());

    loadLocation("Kuwait", "");  // cancelled
    QTest::mouseClick(s().bLoadCity, Qt::LeftButton);  // a file that is not there
    // The cancelled login gives the bare text, while the missing file adds its path and reason.
    // Both attempts leave the path unsettled, so the next click asks again.
    EXPECT_EQ(answerer.messages,
              (QStringList{ui_texts::cityDbError,
                           ui_texts::cityDbError + QDir::toNativeSeparators(world.missing()) +
                               u": unable to open database file"_s}));
    EXPECT_TRUE(resultRows().isEmpty());

    QTest::mouseClick(s().bLoadCity, Qt::LeftButton);
    EXPECT_EQ(resultRows(), kuwaitRows);
    QTest::mouseClick(s().bLoadCity, Qt::LeftButton);
    // Four lookups but three logins: the path that worked in the third is used again in the
    // fourth.
    EXPECT_EQ(answerer.loginsShown, 3);  // not asked again once a lookup ran
    EXPECT_EQ(resultRows(), kuwaitRows);
    EXPECT_EQ(answerer.messages.size(), 2);
}

TEST(DbLogin, OffersAPathEditAndABrowseButtonThatAScreenReaderCanName) {
    DbLoginDialog dialog{QString()};
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DB Login"));
    EXPECT_EQ(dialog.bBrowse->text(), QStringLiteral("Browse..."));
    EXPECT_FALSE(dialog.ePath->accessibleName().isEmpty());
    EXPECT_FALSE(dialog.bBrowse->accessibleName().isEmpty());

    QPushButton* ok = dialog.buttons->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());  // nothing to try yet
    // Typed key by key, as the Ok button has to follow the edit's changes.
    QTest::keyClicks(dialog.ePath, QStringLiteral("/data/world.db"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.path(), QStringLiteral("/data/world.db"));
}

}  // namespace
}  // namespace orvanta::testing
