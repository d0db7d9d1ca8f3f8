/*
 * Drives the settings window with simulated keys and mouse clicks and checks what the user would
 * then see: widget texts, geometry, the report in the main window and the message boxes. A test
 * usually fills edits through s(), runs calculate(), and reads the outcome back with memoLines(),
 * reportTime() and the texts its MessageBoxCatcher collected. Values are typed where the key
 * filter matters and set with setText() where it must stay out of the way. The default locale and
 * the clipboard belong to the whole process, so DefaultLocale puts the former back, and the tests
 * that paste fill the latter just before.
 */
#include "engine/prayer_calculator.h"
#include "report/report_texts.h"
#include "settings/texts.h"
#include "settings_window_fixture.h"
#include "support/program_windows.h"
#include "ui/settings/settings_window_texts.h"
#include "ui/settings/shape_button.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <optional>

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

TEST_F(SettingsWindowTest, ControlsSitWhereTheWindowWasDrawn) {
    EXPECT_EQ(s().windowTitle(), QStringLiteral("Prayer Settings"));
    // Taller than drawn, for Summer Time, the tray, the elevation, the Qibla
    // and the hint about the place's clocks; nothing above them moved.
    EXPECT_EQ(s().size(), QSize(437, 559));
    // Equal minimum and maximum sizes are what keep the user from resizing the window, which
    // matters as the places below are fixed pixels.
    EXPECT_EQ(s().minimumSize(), s().maximumSize());
    EXPECT_FALSE(s().windowFlags() & Qt::WindowMaximizeButtonHint);
    // geometry() is relative to the parent widget, so moving a control into another parent changes
    // its numbers even if it looks the same. The small shapes fit into gaps: eLatitude ends at 185
    // + 100 = 285, ccManCalc covers 290 to 305, and eLongitude starts at 310. cbCC and Shape1
    // share one place on purpose of the table; StartValuesAndItems checks that just Shape1 is
    // visible at the start.
    const struct {
        QWidget* control;
        QRect place;
    } cases[] = {
        {s().GroupBox1, {0, 0, 437, 402}},
        {s().eDM, {138, 15, 41, 23}},
        {s().eMM, {138, 44, 41, 23}},
        {s().eIM, {138, 73, 41, 23}},
        {s().eFA, {138, 102, 41, 23}},
        {s().eMA, {138, 131, 41, 23}},
        {s().eIA, {138, 160, 41, 23}},
        {s().eTimeZone, {138, 189, 41, 23}},
        {s().cbCalcMethod, {185, 15, 225, 23}},
        {s().cbAsrJuristicMethod, {185, 44, 225, 23}},
        {s().cbHighLatsMethod, {185, 73, 225, 23}},
        {s().eLatitude, {185, 102, 100, 23}},
        {s().eLongitude, {310, 102, 100, 23}},
        {s().ceCountry, {185, 131, 225, 23}},
        {s().ceCity, {185, 160, 225, 23}},
        {s().bDetect, {185, 189, 100, 23}},
        {s().bLoadCity, {310, 189, 100, 23}},
        {s().ccManCalc, {290, 102, 16, 23}},
        {s().cbCC, {290, 189, 16, 23}},
        {s().Shape1, {290, 189, 16, 23}},
        {s().ceZone, {185, 247, 225, 23}},
        {s().bMoreSettings, {185, 273, 225, 23}},
        {s().eElevation, {138, 305, 41, 23}},
        {s().lQibla, {5, 334, 427, 23}},
        {s().lZoneHint, {5, 360, 427, 36}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
    }
    // The check boxes were drawn 17 pixels high for Segoe UI; in a taller
    // font they grow about the same middle, so that no descender is cut.
    const struct {
        QCheckBox* box;
        QRect drawn;
    } boxes[] = {
        {s().cbRoundTZ, {5, 218, 174, 17}},
        {s().cbRememberSettings, {185, 218, 225, 17}},
        {s().cbSummerTime, {5, 250, 174, 17}},
        {s().cbShowInTray, {5, 276, 174, 17}},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        EXPECT_EQ(b.box->x(), b.drawn.x());
        EXPECT_EQ(b.box->width(), b.drawn.width());
        // QRect::center() works in whole pixels, so a box that has grown by an odd number of
        // pixels may be one off the drawn middle.
        EXPECT_NEAR(b.box->geometry().center().y(), b.drawn.center().y(), 1);
        EXPECT_GE(b.box->height(), std::max(b.drawn.height(), b.box->sizeHint().height()));
    }
    EXPECT_EQ(s().sgCity->size(), QSize(433, 150));
    // QRect::bottom() is the last pixel row inside the rectangle, y + height - 1, so this equality
    // means that the grid reaches the lower edge of its group box with no gap.
    EXPECT_EQ(s().sgCity->geometry().bottom(), s().GroupBox2->height() - 1);

    // Each label ends five pixels before its edit and is not cut off.
    for (QLineEdit* edit : {s().eDM, s().eMM, s().eIM, s().eFA, s().eMA, s().eIA, s().eTimeZone,
                            s().eElevation}) {
        // The label is found by name, the edit's object name plus "Label"; renaming one of the
        // pair without the other ends the test at the assertion below.
        auto* label = s().findChild<QLabel*>(edit->objectName() + QStringLiteral("Label"));
        ASSERT_NE(label, nullptr);
        // QRect::right() is the last column inside the label, hence the + 1 before the gap of 5.
        // For eDM at x = 138 the label's right() has to be 132.
        EXPECT_EQ(label->geometry().right() + 1 + 5, edit->x());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
        EXPECT_TRUE(label->font().bold());
    }
    for (QCheckBox* box :
         {s().cbRoundTZ, s().cbRememberSettings, s().cbSummerTime, s().cbShowInTray}) {
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
    }
}

TEST_F(SettingsWindowTest, StartValuesAndItems) {
    EXPECT_EQ(s().cbCalcMethod->count(), 7 + 17);
    EXPECT_EQ(s().cbCalcMethod->currentIndex(), 5);
    EXPECT_EQ(s().calcMethodItem(), QStringLiteral("Kuwait"));
    EXPECT_EQ(s().asrJuristicItem(), QStringLiteral("Shafii (standard)"));
    EXPECT_EQ(s().highLatItem(), QStringLiteral("No adjustment"));
    EXPECT_EQ(s().cbHighLatsMethod->count(), 4);
    EXPECT_EQ(s().ceCountry->count(), 231);
    EXPECT_EQ(s().countryText(), QStringLiteral("Kuwait"));
    EXPECT_EQ(s().cityText(), QStringLiteral("Al-Fahaheel"));
    EXPECT_EQ(s().latitudeText(), QStringLiteral("29.0825"));
    EXPECT_EQ(s().longitudeText(), QStringLiteral("48.130278"));
    EXPECT_EQ(s().timeZoneText(), QStringLiteral("3.0"));
    EXPECT_TRUE(s().roundTimeZone());
    EXPECT_FALSE(s().cbCC->isVisible());
    EXPECT_TRUE(s().Shape1->isVisible());
    // The settings window's own lists; More Settings' pages have theirs.
    for (QComboBox* combo : s().findChildren<QComboBox*>()) {
        // findChildren() searches the whole object tree, including windows owned by this one, so
        // window() is what tells this window's combos from the others.
        if (combo->window() == &s()) {
            EXPECT_TRUE(combo->isEditable()) << combo->objectName().toStdString();
        }
    }
    // No change event has made parameters of the edits yet.
    EXPECT_EQ(s().editedParameters().dhuhrMinutes, 0.0);
}

// Typing into a method combo never changes the selected item.
TEST_F(SettingsWindowTest, TypedTextIsNotTheSelectedItem) {
    retype(s().cbCalcMethod, QStringLiteral("Hanafi"));
    // Return makes an editable QComboBox with the default insert policy add the typed text as a
    // new item, which is why the count is checked as well as the selection.
    QTest::keyClick(s().cbCalcMethod, Qt::Key_Return);
    EXPECT_EQ(s().calcMethodItem(), QStringLiteral("Kuwait"));
    EXPECT_EQ(s().cbCalcMethod->count(), 7 + 17);
}

// The start item has index 5, so two steps up select index 3. The keys go through the combo's own
// handling, where GermanStartTest sets the index from the program; both have to fill eIM.
TEST_F(SettingsWindowTest, ChoosingUmmAlQuraPutsNinetyIntoIshaMinutes) {
    s().cbCalcMethod->setFocus();
    QTest::keyClick(s().cbCalcMethod, Qt::Key_Up);
    QTest::keyClick(s().cbCalcMethod, Qt::Key_Up);
    EXPECT_EQ(s().calcMethodItem(), QStringLiteral("Umm al-Qura, Makkah"));
    EXPECT_EQ(s().eIM->text(), QStringLiteral("90.0"));
}

// Sets the default locale for as long as it lives, as the user's locale.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before_); }
    // A copy would put the old locale back a second time, at the end of its own life, possibly
    // while another instance still counts on its locale.
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    // A default-constructed QLocale is a copy of the current default, and members are initialised
    // before the constructor body runs, so this holds the locale from before setDefault(). Nested
    // instances therefore have to end in the reverse order of their making.
    QLocale before_;
};

// Types each character as a key of its own; QTest's key clicks carry only
// Latin-1 characters.
void typeKeys(QLineEdit* edit, const QString& keys) {
    for (const QChar c : keys) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            // With Key_unknown the key code says nothing about the character, so the edit has to
            // take it from the event's text. The loop sends one UTF-16 unit at a time, which suits
            // characters such as U+2212 but would split one that needs a surrogate pair.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

TEST_F(SettingsWindowTest, NumberEditsTakeTypedNumbersOnly) {
    struct Case {
        const char* locale;
        QString start;  // set by the program, so not filtered
        int cursor;
        int selected;  // characters selected from the cursor on
        QString keys;
        QString result;
    };
    // Cursor and selection decide what a key may do. With "-5" and the cursor at 0, a 7 is refused
    // because it would stand before the sign; with the "-" selected, a 4 replaces the sign and
    // gives "45".
    const Case cases[] = {
        {"en_GB", "", 0, 0, "29.0825", "29.0825"},
        {"en_GB", "", 0, 0, "-22.9", "-22.9"},
        {"en_GB", "", 0, 0, "a1b,2e+x", "12"},  // the comma is no English separator
        {"en_GB", "", 0, 0, "5-3", "53"},       // a minus sign only at the start
        {"en_GB", "", 0, 0, "--5", "-5"},
        {"en_GB", "5", 0, 0, "-", "-5"},
        {"en_GB", "12", 1, 0, "-", "12"},
        {"en_GB", "-5", 0, 0, "-", "-5"},     // only one
        {"en_GB", "-5", 0, 0, "7", "-5"},     // nothing in front of it
        {"en_GB", "-5", 0, 2, "-", "-"},      // a selection from the start replaces it
        {"en_GB", "-5", 0, 1, "4", "45"},
        {"en_GB", "", 0, 0, u"\u22123"_s, u"\u22123"_s},  // the minus sign proper
        {"de_DE", "", 0, 0, "-5,5", "-5,5"},
        // "." always passes; a German calculation then names the text it cannot read.
        {"de_DE", "", 0, 0, "18.5", "18.5"},
        {"ar_EG", "", 0, 0, u"x\u0662\u0669\u066b\u0665"_s, u"\u0662\u0669\u066b\u0665"_s},
    };
    // setFocus() gives a widget the keyboard focus only while its window is the active one, so the
    // test waits for that before it types.
    s().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.start.toStdString() + " + " +
                     c.keys.toStdString());
        // A named object, so that the locale lasts for the whole row and is put back before the
        // next one. The edit already exists by now, so its filter has to follow a default locale
        // that changes later: the same edit refuses a comma under en_GB and takes it under de_DE.
        const DefaultLocale locale{QLocale(QString::fromLatin1(c.locale))};
        s().eTimeZone->setFocus();
        s().eTimeZone->setText(c.start);
        s().eTimeZone->setCursorPosition(c.cursor);
        // Moves the cursor on while marking, so 0 selects nothing and 2 selects both characters of
        // "-5".
        s().eTimeZone->cursorForward(true, c.selected);
        typeKeys(s().eTimeZone, c.keys);
        EXPECT_EQ(s().eTimeZone->text(), c.result);
    }

    // All seven number edits filter alike; control keys still work.
    for (QLineEdit* edit : {s().eDM, s().eMM, s().eIM, s().eFA, s().eMA, s().eIA, s().eTimeZone}) {
        // The filter leaves "-17.5" of the typed text; Backspace makes it "-17.", and Home with
        // Delete takes the sign away, which leaves "17.".
        retype(edit, QStringLiteral("x-17.5y"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), QStringLiteral("17.")) << edit->objectName().toStdString();
    }
    // Pasting is not filtered.
    QGuiApplication::clipboard()->setText(QStringLiteral("x-1,2e"));
    s().eTimeZone->setFocus();
    QTest::keyClick(s().eTimeZone, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(s().eTimeZone, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s().eTimeZone->text(), QStringLiteral("x-1,2e"));
    // Latitude and longitude are ordinary edits.
    retype(s().eLongitude, QStringLiteral("-7.5x"));
    EXPECT_EQ(s().eLongitude->text(), QStringLiteral("-7.5x"));

    // The day count keeps to digits.
    mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
    retype(mainWindow()->eDayCount, QStringLiteral("a1b2.-,x"));
    EXPECT_EQ(mainWindow()->eDayCount->text(), QStringLiteral("12"));
    // The sign is dropped and the digit kept, so a negative day count cannot be typed.
    retype(mainWindow()->eDayCount, QStringLiteral("-5"));
    EXPECT_EQ(mainWindow()->eDayCount->text(), QStringLiteral("5"));
}

// The program as started by a German user.
class GermanStartTest : public WindowsTest {
protected:
    void SetUp() override {
        // The locale has to be in place before the base class starts the program, because the
        // start texts of the edits are written in it.
        locale_.emplace(QLocale(QLocale::German, QLocale::Germany));
        WindowsTest::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp(): the program ends while the German locale still holds, and only
        // then is the old default put back.
        WindowsTest::TearDown();
        locale_.reset();
    }

private:
    // Optional so that its life can run from SetUp() to TearDown() instead of the fixture's whole
    // life; emplace() builds it in place, as it cannot be copied.
    std::optional<DefaultLocale> locale_;
};

TEST_F(GermanStartTest, TheStartValuesAreGermanNumbersAndComputeAtTheFirstPress) {
    SettingsWindow& s = *settingsWindow();
    const struct {
        QLineEdit* edit;
        QString text;
    } cases[] = {
        {s.eLatitude, u"29,0825"_s}, {s.eLongitude, u"48,130278"_s}, {s.eTimeZone, u"3,0"_s},
        {s.eDM, u"1,0"_s},           {s.eMM, u"1,0"_s},              {s.eIM, u"1,0"_s},
        {s.eFA, u"12,0"_s},          {s.eMA, u"1,0"_s},              {s.eIA, u"17,5"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.edit->text(), c.text) << c.edit->objectName().toStdString();
    }
    // The grey prompts of the seven number edits follow their start texts.
    for (QLineEdit* edit : {s.eDM, s.eMM, s.eIM, s.eFA, s.eMA, s.eIA, s.eTimeZone}) {
        EXPECT_EQ(edit->placeholderText(), edit->text()) << edit->objectName().toStdString();
    }

    MessageBoxCatcher boxes;
    mainWindow()->deDate->setDate(QDate(2022, 7, 31));
    calculate();
    const QStringList lines = memoLines();
    // An assertion, because lines[0] is read next; on failure the caught box texts tell why the
    // report is not there.
    ASSERT_EQ(lines.size(), 35) << boxes.texts.join(QLatin1Char('|')).toStdString();
    // The time zone appears as the number 3 although its edit says "3,0", so the report writes the
    // value that was read and not the edit's text.
    EXPECT_EQ(lines[0], u"Prayer times for date 31.07.2022 using timezone 3 and Latitude 29,0825 "
                        u"and Longitude 48,130278 for the city of Al-Fahaheel in the country of "
                        u"Kuwait"_s);
    EXPECT_EQ(reportTime(u"Dhuhr"_s), u"11:54"_s);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();

    // Umm al-Qura's Isha minutes go in in the same form, and the parameters read.
    s.cbCalcMethod->setCurrentIndex(ui_texts::calcMethodItems.indexOf(u"Umm al-Qura, Makkah"_s));
    EXPECT_EQ(s.eIM->text(), u"90,0"_s);
    EXPECT_EQ(s.editedParameters().dhuhrMinutes, 1.0);
    // 17.5 comes from eIA's "17,5", which shows that the decimal comma is read as such.
    EXPECT_EQ(s.editedParameters().custom.ishaAmount, 17.5);
}

TEST_F(SettingsWindowTest, AWesternPlaceTypedByKeyboardComputes) {
    MessageBoxCatcher boxes;
    retype(s().eLatitude, QStringLiteral("-22.9"));
    retype(s().eLongitude, QStringLiteral("-43.2"));
    retype(s().eTimeZone, QStringLiteral("-3"));
    EXPECT_EQ(s().eTimeZone->text(), QStringLiteral("-3"));
    calculate();
    const QStringList lines = memoLines();
    ASSERT_EQ(lines.size(), 35) << boxes.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines[0].contains(
        QStringLiteral(" using timezone -3 and Latitude -22.9 and Longitude -43.2 ")))
        << lines[0].toStdString();
    // Rio de Janeiro on 31 July: mean noon at 43.2 W in UTC-3 is 11:52.8,
    // and the sun runs 6.4 minutes late then.
    EXPECT_EQ(reportTime(QStringLiteral("Dhuhr")), QStringLiteral("11:59"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(SettingsWindowTest, APlaceOffTheEarthStopsWithItsOwnMessage) {
    MessageBoxCatcher boxes;
    calculate();
    // A full report has to be there first; otherwise the empty memo at the end would not show that
    // the failed calculation cleared it.
    ASSERT_EQ(memoLines().size(), 35);
    retype(s().eLatitude, QStringLiteral("95"));
    calculate();
    EXPECT_EQ(boxes.texts,
              QStringList(QStringLiteral(
                  "The latitude 95 is out of range: enter a value from -90 to 90.")));
    EXPECT_TRUE(mainWindow()->mPTimes->toPlainText().isEmpty());
}

TEST_F(SettingsWindowTest, DhuhrMinutesMoveDhuhrInTheNextReportAndPastedLettersChangeNothing) {
    MessageBoxCatcher boxes;
    retype(s().eDM, QStringLiteral("0"));
    calculate();
    // Mean noon at 48.13 E in UTC+3 is 11:47.5, and the late sun adds 6.4 minutes: 11:53.9, shown
    // as 11:54. Two Dhuhr minutes make it 11:55.9, shown as 11:56 below.
    EXPECT_EQ(reportTime(QStringLiteral("Dhuhr")), QStringLiteral("11:54"));

    retype(s().eDM, QStringLiteral("2"));
    calculate();
    EXPECT_EQ(reportTime(QStringLiteral("Dhuhr")), QStringLiteral("11:56"));

    // Pasting is not filtered; the text that cannot be read is skipped
    // silently and the engine keeps the two minutes.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    s().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s()));
    s().eDM->setFocus();
    QTest::keyClick(s().eDM, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(s().eDM, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s().eDM->text(), QStringLiteral("abc"));
    calculate();
    EXPECT_EQ(reportTime(QStringLiteral("Dhuhr")), QStringLiteral("11:56"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(SettingsWindowTest, AnEmptyLatitudeFailsTheCalculationWithAMessage) {
    MessageBoxCatcher boxes;
    retype(s().eLatitude, QString());
    calculate();
    // One box with two parts: calcError with the text that could not be read, empty between its
    // quotes here, then the field's name and its range. A number that reads but is out of range,
    // as in the test with 95, comes without calcError.
    EXPECT_EQ(boxes.texts, QStringList(texts::calcError +
                                       QStringLiteral("'' is not a valid floating point value\n"
                                                      "The text in Latitude is not a number: "
                                                      "enter a value from -90 to 90.")));
}

TEST_F(SettingsWindowTest, TheYellowShapeDerivesTheTimeZoneFromTheLongitude) {
    // A time zone is 15 degrees wide: 46.5 / 15 = 3.1 stays as it is without rounding. With
    // rounding the fraction is dropped towards zero, so 48.130278 / 15 = 3.21 gives 3 and -73.9 /
    // 15 = -4.93 gives -4, not -5.
    const struct {
        QString longitude;
        bool round;
        QString timeZone;
        QStringList messages;
    } cases[] = {
        {QStringLiteral("48.130278"), true, QStringLiteral("3"), {}},
        {QStringLiteral("-73.9"), true, QStringLiteral("-4"), {}},
        {QStringLiteral("46.5"), false, QStringLiteral("3.1"), {}},
        {QStringLiteral("4x"), true, QString(),
         {texts::timeZoneError + QStringLiteral("'4x' is not a valid floating point value")}},
        {QString(), true, QStringLiteral("7"), {}},  // empty longitude: left alone
    };
    for (const auto& c : cases) {
        MessageBoxCatcher boxes;
        // The 7 is a mark that none of the longitudes would give. It tells an edit left alone
        // (still 7, for an empty longitude) from one that was emptied (for "4x").
        s().eTimeZone->setText(QStringLiteral("7"));
        s().eLongitude->setText(c.longitude);
        s().cbRoundTZ->setChecked(c.round);
        QTest::mouseClick(s().ccManCalc, Qt::RightButton);
        EXPECT_EQ(s().eTimeZone->text(), c.timeZone) << c.longitude.toStdString();
        EXPECT_EQ(boxes.texts, c.messages) << c.longitude.toStdString();
    }
}

TEST_F(SettingsWindowTest, ClosingOnlyHidesAndEveryValueStays) {
    // Stands in for a search result, so that the next showing has something to empty. The grid
    // takes ownership of the item.
    s().sgCity->setRowCount(3);
    s().sgCity->setItem(1, 2, new QTableWidgetItem(QStringLiteral("Kuwait City")));
    retype(s().eFA, QStringLiteral("15"));
    retype(s().ceCity, QStringLiteral("Salmiya"));
    // The box is checked at the start, so this click unchecks it. Each value changed here differs
    // from its start value; otherwise a window that reset itself would pass too.
    QTest::mouseClick(s().cbRoundTZ, Qt::LeftButton);
    s().cbHighLatsMethod->setFocus();
    QTest::keyClick(s().cbHighLatsMethod, Qt::Key_Down);

    s().close();
    EXPECT_FALSE(s().isVisible());
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    ASSERT_TRUE(s().isVisible());

    EXPECT_EQ(s().eFA->text(), QStringLiteral("15"));
    EXPECT_EQ(s().cityText(), QStringLiteral("Salmiya"));
    EXPECT_FALSE(s().cbRoundTZ->isChecked());
    EXPECT_EQ(s().highLatItem(), QStringLiteral("Middle Of Night"));
    // Each showing empties the grid and writes the headers into row 0 (and
    // fits the column widths, tested with the grid's look).
    EXPECT_EQ(s().sgCity->rowCount(), 3);
    // Emptying must blank the text and leave the item in its cell, since item() returns null for a
    // cell without one. The row count of 3 stays as well.
    EXPECT_TRUE(s().sgCity->item(1, 2)->text().isEmpty());
    const QStringList headers{QStringLiteral("Code"), QStringLiteral("Country"),
                              QStringLiteral("City"), QStringLiteral("Latitude"),
                              QStringLiteral("Longitude")};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(s().sgCity->item(0, c)->text(), headers[c]);
    }
}

TEST_F(SettingsWindowTest, TheLocationCardSwitchTogglesTheCard) {
    s().cbCC->show();  // as a successful detection will
    QTest::mouseClick(s().cbCC, Qt::LeftButton);
    EXPECT_TRUE(locationCard()->isVisible());
    EXPECT_EQ(locationCard()->windowTitle(), QStringLiteral("Location Card"));
    EXPECT_EQ(locationCard()->size(), QSize(392, 428));
    // Without the second click a switch that can open the card but not close it would pass.
    QTest::mouseClick(s().cbCC, Qt::LeftButton);
    EXPECT_FALSE(locationCard()->isVisible());
}

TEST_F(SettingsWindowTest, GridColumnsCanBeDraggedWider) {
    QWidget* viewport = s().sgCity->viewport();
    const int edge = s().sgCity->columnWidth(0);
    // With the grid not scrolled sideways, the width of column 0 is also the x of its right border
    // in the viewport. A y of 5 lies in row 0, the one that holds the headers.
    const QPoint grab(edge, 5);
    QTest::mousePress(viewport, Qt::LeftButton, {}, grab);
    // Built by hand to state the buttons exactly: a move changes no button, hence NoButton, but
    // the left one is held down, which makes it a drag. The local and the global position must
    // name the same point.
    QMouseEvent drag(QEvent::MouseMove, QPointF(grab + QPoint(30, 0)),
                     viewport->mapToGlobal(QPointF(grab + QPoint(30, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, grab + QPoint(30, 0));
    EXPECT_EQ(s().sgCity->columnWidth(0), edge + 30);
}

}  // namespace
}  // namespace orvanta::testing
