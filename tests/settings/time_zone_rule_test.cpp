#include "settings/time_zone_rule.h"

#include <gtest/gtest.h>

#include "places/city_database.h"
#include "settings/locale_text.h"
#include "settings/texts.h"
#include "support/fake_views.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

struct Case {
    const char* longitude;
    bool round;
    const char* zone;
    const char* message;  // after the fixed error text; nullptr: no message
};

TEST(TimeZoneFromLongitude, Table) {
    const Case cases[] = {
        {"48.130278", true, "3", nullptr},
        {"45", true, "3", nullptr},
        {"-45", true, "-3", nullptr},
        {"-7", true, "0", nullptr},
        {"52.5", true, "3", nullptr},   // truncated, not rounded to nearest
        {"-73.9", true, "-4", nullptr},
        {"400", true, "26", nullptr},   // no range check
        // Far off the Earth, still whole hours and no exponent (the fuzzer's seed).
        {"1e22", true, "666666666666666622976", nullptr},
        {".5", true, "0", nullptr},     // passes through its second character
        {"-0.5", true, "0", nullptr},
        {"Kuwait", true, "", nullptr},  // two non-number characters: silent
        {"4x", true, "", "'4x' is not a valid floating point value"},
        {"-", true, "", "Range check error"},
        {"", true, "", "Range check error"},
        // Unrounded: a decimal number of hours, read back exactly by a calculation.
        {"48.130278", false, "3.2086852", nullptr},
        {"46.3", false, "3.08666666666667", nullptr},
        {"-73.9", false, "-4.92666666666667", nullptr},
        {"45", false, "3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        testing::RecordingMessages messages;
        EXPECT_EQ(timeZoneFromLongitude(QString::fromUtf8(c.longitude), c.round, messages, english),
                  QString::fromUtf8(c.zone));
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0], texts::timeZoneError + QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(messages.shown.isEmpty());
        }
    }
}

// Right-to-left locales write a direction mark before the minus (and some
// their own digits): the rule reads the grid's text as the reader does, and
// writes the zone in the locale's digits, as the window writes every other
// number, rounded or not. Both forms read back.
TEST(TimeZoneFromLongitude, ReadsAndWritesTheFormsOfRightToLeftLocales) {
    for (const char* name : {"ar_SA", "ar_EG", "fa_IR", "he_IL", "ur_PK"}) {
        SCOPED_TRACE(name);
        const QLocale locale{QString::fromLatin1(name)};
        testing::RecordingMessages messages;
        const QString west =
            timeZoneFromLongitude(coordinateText(-73.986, locale), true, messages, locale);
        EXPECT_EQ(west, formatNumber(-4, locale));
        EXPECT_EQ(timeZoneFromLongitude(coordinateText(-75.0, locale), false, messages, locale),
                  formatNumber(-5, locale));
        EXPECT_EQ(timeZoneFromLongitude(coordinateText(48.13, locale), true, messages, locale),
                  formatNumber(3, locale));
        EXPECT_EQ(messages.shown, QStringList());
        EXPECT_EQ(parseNumber(west, locale), -4.0);
        EXPECT_EQ(parseNumber(u"-4"_s, locale), -4.0);
    }
    // Arabic-Indic digits, not the Latin "-4" of before.
    const QLocale saudi(u"ar_SA"_s);
    testing::RecordingMessages messages;
    const QString zone = timeZoneFromLongitude(coordinateText(-73.9, saudi), true, messages, saudi);
    EXPECT_TRUE(zone.contains(QChar(0x0664))) << zone.toStdString();
    EXPECT_FALSE(zone.contains(u'4')) << zone.toStdString();
}

TEST(TimeZoneFromLongitude, UsesTheLocalesSeparator) {
    const QLocale german(QLocale::German, QLocale::Germany);
    testing::RecordingMessages messages;
    EXPECT_EQ(timeZoneFromLongitude(QStringLiteral("-73,9"), true, messages, german), "-4");
    EXPECT_EQ(timeZoneFromLongitude(QStringLiteral("46,3"), false, messages, german),
              "3,08666666666667");
    EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
}  // namespace orvanta
