/*
 * Checks the location card's layout, its captions and the text it takes from a detection. The
 * tests change the fixture's geo, which the card reads when it is shown, and then show the card
 * again, since a change alone does not reach the edits. The fixture's show() and showAgain() also
 * wait for the flag request to end, while a bare card.show() serves the tests that need only the
 * fields, which are filled by the time it returns. What the card reports is collected in messages,
 * and a test that expects silence checks that the list is empty. The sandbox for settings and flag
 * host is registered here, before the tests run.
 */
#include "location_card_fixture.h"

namespace orvanta::testing {
namespace {

// The variable exists only for its initialiser, which runs during static initialisation. The
// listener has to be in the list before the test run begins, or OnTestProgramStart() would not be
// called and there would be no sandbox. GoogleTest takes ownership of the appended listener and
// deletes it.
[[maybe_unused]] const bool sandboxed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FlagHostSandbox);
    return true;
}();

TEST_F(LocationCardTest, LooksAsDrawn) {
    EXPECT_EQ(card.windowTitle(), u"Location Card"_s);
    EXPECT_EQ(card.size(), QSize(392, 428));
    // Equal minimum and maximum sizes mean that the user cannot resize the card, which the fixed
    // positions below rely on.
    EXPECT_EQ(card.minimumSize(), card.maximumSize());
    EXPECT_TRUE(card.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(card.windowFlags() & Qt::WindowMaximizeButtonHint);

    card.show();
    const QImage face = card.grab().toImage();
    const struct {
        QGroupBox* box;
        QRect place;
        QColor colour;
        QPoint bare;  // a point of the box that no control covers
    } boxes[] = {
        {card.gbMain, {3, 3, 260, 310}, QColor(166, 202, 240), {6, 306}},
        {card.gbLocation, {258, 3, 130, 310}, QColor(153, 180, 209), {125, 306}},
        {card.gbGraphics, {3, 315, 385, 110}, QColor(215, 228, 242), {6, 104}},
    };
    // The bare points are in each box's own coordinates, so mapTo() turns them into points of the
    // grabbed image: 6, 104 in gbGraphics, which stands at 3, 315, becomes 9, 419. The two upper
    // boxes overlap from x 258 to 262, and their bare points at x 9 and 383 lie outside that
    // strip.
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        EXPECT_EQ(b.box->geometry(), b.place);
        EXPECT_EQ(face.pixelColor(b.box->mapTo(&card, b.bare)), b.colour);
    }

    EXPECT_EQ(card.cbIs_Eu->parentWidget(), card.gbGraphics);
    // At 185 in Segoe UI; a wider stand-in font may move it left of that.
    EXPECT_LE(card.cbIs_Eu->x(), 185);
    // That edit starts at x 3 and is 170 wide, so its right() is 172. With the limit above, the
    // check box may start anywhere from 173 to 185.
    EXPECT_GT(card.cbIs_Eu->x(), card.eCountryFlagEmojiUnicode->geometry().right());
    // At 78 with 17 pixels in Segoe UI; a taller stand-in font grows it
    // about the same middle.
    EXPECT_NEAR(card.cbIs_Eu->geometry().center().y(), 78 + 8, 1);
    EXPECT_EQ(card.cbIs_Eu->text(), u"Is it in Europe?"_s);
    EXPECT_FALSE(card.cbIs_Eu->isEnabled());
    EXPECT_EQ(card.cbIs_Eu->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(card.iCountryFlag->parentWidget(), card.gbGraphics);
    EXPECT_EQ(card.iCountryFlag->geometry(), QRect(288, 4, 90, 81));
    EXPECT_TRUE(card.iCountryFlag->pixmap().isNull());
    EXPECT_EQ(card.iCountryFlag->accessibleName(), u"Country Flag"_s);
    EXPECT_EQ(card.iCountryFlag->accessibleDescription(), u"Country Flag"_s);

    // The check box's caption is not cut off, and it stays clear of the flag.
    EXPECT_LE(card.cbIs_Eu->sizeHint().width(), card.cbIs_Eu->width());
    EXPECT_LE(card.cbIs_Eu->sizeHint().height(), card.cbIs_Eu->height());
    EXPECT_LE(card.cbIs_Eu->geometry().bottom(), card.gbGraphics->height());
    EXPECT_LE(card.cbIs_Eu->geometry().right(), card.iCountryFlag->x());

    // Hints stay off the screen.
    for (QWidget* w : card.findChildren<QWidget*>()) {
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
}

TEST_F(LocationCardTest, EachEditShowsItsEntryUnderItsCaption) {
    // Every entry gets a text of its own, such as "entry 5", so an edit wired to the wrong index
    // shows a wrong number instead of passing by chance.
    for (std::size_t i = 0; i < geo.size(); ++i) {
        geo[i] = u"entry %1"_s.arg(i);
    }
    // This entry must read as a boolean. A text such as "entry 1" would bring up a message and
    // keep the time zone from being written.
    geo[geo::isEu] = u"True"_s;
    card.show();

    const struct {
        QLineEdit* edit;
        QGroupBox* box;
        QRect place;
        const char* caption;
        // Kept apart from the caption because the two do not always agree: the prompt of eLatitude
        // ends in a colon, and that of eCallingCode is the edit's own name.
        const char* prompt;
        std::size_t entry;
    } fields[] = {
        // clang-format off
        {card.eIP, card.gbMain, {3, 33, 120, 23}, "IP:", "IP", 0},
        {card.eCountryName, card.gbMain, {129, 33, 120, 23}, "Country Name:", "Country Name", 5},
        {card.eType, card.gbMain, {3, 82, 120, 23}, "IP Type:", "IP Type", 1},
        {card.eRegionName, card.gbMain, {129, 82, 120, 23}, "Region Name:", "Region Name", 7},
        {card.eContinentCode, card.gbMain, {3, 131, 120, 23},
         "Continent Code:", "Continent Code", 2},
        {card.eCity, card.gbMain, {129, 131, 120, 23}, "City Name:", "City Name", 8},
        {card.eContinentName, card.gbMain, {3, 179, 120, 23},
         "Continent Name:", "Continent Name", 3},
        {card.eZip, card.gbMain, {129, 179, 120, 23}, "Zip:", "Zip", 9},
        {card.eCountryCode, card.gbMain, {3, 227, 120, 23}, "Country Code:", "Country Code", 4},
        {card.eLatitude, card.gbMain, {129, 227, 120, 23}, "Latitude:", "Latitude:", 10},
        {card.eRegion_Code, card.gbMain, {3, 275, 120, 23}, "Region Code:", "Region Code", 6},
        {card.eLongitude, card.gbMain, {129, 275, 120, 23}, "Longitude:", "Longitude", 11},
        {card.eGeonameID, card.gbLocation, {3, 33, 120, 23}, "Geoname ID:", "Geoname ID", 12},
        {card.eCapital, card.gbLocation, {3, 82, 120, 23}, "Capital:", "Capital", 13},
        {card.eLangCode, card.gbLocation, {3, 131, 120, 23}, "Language Code:", "Language Code", 14},
        {card.eLangName, card.gbLocation, {3, 179, 120, 23}, "Language Name:", "Language Name", 15},
        {card.eLangNative, card.gbLocation, {3, 227, 120, 23},
         "Language Native:", "Language Native", 16},
        {card.eCallingCode, card.gbLocation, {3, 275, 120, 23},
         "Calling Code:", "eCallingCode", 20},
        {card.eCountryFlagEmoji, card.gbGraphics, {3, 27, 170, 23},
         "Flag Emoji:", "Country Flag Emoji", 18},
        {card.eTimeZone, card.gbGraphics, {179, 27, 70, 23}, "Time Zone:", "Time Zone", 22},
        {card.eCountryFlagEmojiUnicode, card.gbGraphics, {3, 75, 170, 23},
         "Flag Emoji Unicode:", "Country Flag Emoji Unicode", 19},
        // clang-format on
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        EXPECT_EQ(f.edit->text(), geo[f.entry]);
        EXPECT_EQ(f.edit->parentWidget(), f.box);
        EXPECT_EQ(f.edit->geometry(), f.place);
        EXPECT_TRUE(f.edit->isReadOnly());
        const QString caption = QString::fromUtf8(f.caption);
        EXPECT_EQ(f.edit->placeholderText(), QString::fromUtf8(f.prompt));
        // The accessible name is the caption without its final colon, so "Zip:" becomes "Zip".
        EXPECT_EQ(f.edit->accessibleName(), caption.chopped(1));

        // Labels are found by a naming rule: the edit's object name followed by "Label", inside
        // the same group box. Renaming either one alone makes this lookup return null.
        auto* label = f.box->findChild<QLabel*>(f.edit->objectName() + u"Label"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), caption);
        EXPECT_EQ(label->buddy(), f.edit);
        EXPECT_EQ(label->height(), 15);
        EXPECT_EQ(label->x(), f.place.x());
        EXPECT_LT(label->geometry().bottom(), f.place.top());
        // Measured in the font really in use, so a caption that would be cut off fails here even
        // though the label's position is right.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }

    // The flag's address is fetched, never shown.
    for (QLineEdit* edit : card.findChildren<QLineEdit*>()) {
        EXPECT_NE(edit->text(), geo[geo::countryFlag]) << edit->objectName().toStdString();
    }
    // The loop above sees only the edits listed in the table. This count fails when the card gains
    // an edit that has no row there.
    EXPECT_EQ(card.findChildren<QLineEdit*>().size(), static_cast<qsizetype>(std::size(fields)));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// geo stays as the fixture made it. Its EU entry must then bring up no message, unlike the text
// "(empty)" in the test of that entry, and the flag comes from the configured address.
TEST_F(LocationCardTest, BeforeAnyDetectionTheCardShowsItsPromptsAndNoMessage) {
    show();
    for (QLineEdit* edit : card.findChildren<QLineEdit*>()) {
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
        EXPECT_FALSE(edit->placeholderText().isEmpty()) << edit->objectName().toStdString();
    }
    EXPECT_FALSE(card.cbIs_Eu->isChecked());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(lastRequestLine(), "GET /configured/kw.svg HTTP/1.1");
}

TEST_F(LocationCardTest, AnEmptyEntryEmptiesItsEditSoThePromptShows) {
    geo = kuwait();
    show();
    ASSERT_EQ(card.eCallingCode->text(), u"965"_s);

    // Index 20 is the calling code, as in the table of fields above. The first showing filled the
    // edit with 965, so an empty edit afterwards proves that old text is removed rather than kept.
    geo[20].clear();
    geo[geo::city].clear();
    showAgain();
    EXPECT_TRUE(card.eCallingCode->text().isEmpty());
    EXPECT_EQ(card.eCallingCode->placeholderText(), u"eCallingCode"_s);
    EXPECT_TRUE(card.eCity->text().isEmpty());
    EXPECT_EQ(card.eIP->text(), u"37.231.0.1"_s);
}

TEST_F(LocationCardTest, TheEuEntryTicksTheBoxAndAnythingButABooleanKeepsTheTimeZone) {
    const struct {
        const char* isEu;
        std::optional<bool> ticked;  // nothing: not a boolean
    } cases[] = {
        {"True", true}, {"False", false}, {"0", false},
        {"1", true},    {"true", true},   {"(empty)", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isEu);
        // The showing before leaves the opposite tick, and its own time zone.
        const bool before = !c.ticked.value_or(false);
        // For "1" the first showing unticks the box, so the tick must come from the second. For
        // "(empty)" it ticks the box, so a tick that is still there shows that the entry was not
        // taken as false.
        geo = kuwait();
        geo[geo::isEu] = before ? u"True"_s : u"False"_s;
        geo[geo::timeZone] = u"3"_s;
        showAgain();
        ASSERT_EQ(card.cbIs_Eu->isChecked(), before);
        messages.shown.clear();

        geo[geo::isEu] = QString::fromUtf8(c.isEu);
        geo[geo::timeZone] = u"4"_s;
        geo[geo::city] = u"Kuwait City"_s;
        showAgain();
        // The city is new in every case and must appear even when the EU entry is rejected. A bad
        // entry holds back the tick and the time zone, not the whole card.
        EXPECT_EQ(card.eCity->text(), u"Kuwait City"_s);
        if (c.ticked) {
            EXPECT_EQ(card.cbIs_Eu->isChecked(), *c.ticked);
            EXPECT_EQ(card.eTimeZone->text(), u"4"_s);
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            EXPECT_EQ(card.cbIs_Eu->isChecked(), before);
            EXPECT_EQ(card.eTimeZone->text(), u"3"_s);
            EXPECT_EQ(messages.shown, QStringList(u"'%1' is not a valid boolean value"_s.arg(
                                          QString::fromUtf8(c.isEu))));
        }
    }
}

TEST_F(LocationCardTest, ShowsTheReplyOfItsLastShowingUntilShownAgain) {
    geo = kuwait();
    card.show();
    EXPECT_EQ(card.eCountryName->text(), u"Kuwait"_s);

    // A second detection while the card is open.
    resetGeoLocation(geo);
    geo[geo::countryName] = u"Qatar"_s;
    geo[geo::ip] = u"37.186.0.1"_s;
    EXPECT_EQ(card.eCountryName->text(), u"Kuwait"_s);
    EXPECT_EQ(card.eIP->text(), u"37.231.0.1"_s);
    // Bringing an open card to the front is not a new showing, so it must not pick up the changed
    // entries.
    card.raise();
    card.activateWindow();
    EXPECT_EQ(card.eCountryName->text(), u"Kuwait"_s);

    showAgain();
    EXPECT_EQ(card.eCountryName->text(), u"Qatar"_s);
    EXPECT_EQ(card.eIP->text(), u"37.186.0.1"_s);
    // Nothing set a calling code after the reset, so "0" is what resetGeoLocation() left there. It
    // also shows that no field of the first detection survives.
    EXPECT_EQ(card.eCallingCode->text(), u"0"_s);
}

}  // namespace
}  // namespace orvanta::testing
