// The one step between the texts the program forms and what people read:
// the digits of the language (its territory's: Morocco writes 0-9) or 0-9,
// and the 12-hour clock with the language's own AM and PM.

#include "i18n/text_form.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

TEST(TextForm, DigitsAreTheLanguagesOwnOrLatinWhateverTheyWereFormedIn) {
    const struct {
        const char* locale;
        Digits digits;
        QString formed;
        QString shown;
    } cases[] = {
        {"ar_SA", Digits::Own, u"05:11 30/12/2022 16:04:00"_s, u"٠٥:١١ ٣٠/١٢/٢٠٢٢ ١٦:٠٤:٠٠"_s},
        // Morocco's Arabic writes 0-9: so does the report, whatever formed it.
        {"ar_MA", Digits::Own, u"٠٥:١١ ٥٩٫٩١٣"_s, u"05:11 59.913"_s},
        {"fa_IR", Digits::Own, u"05:11 ١٢"_s, u"۰۵:۱۱ ۱۲"_s},
        {"bn_BD", Digits::Own, u"05:11"_s, u"০৫:১১"_s},
        {"fr_FR", Digits::Own, u"০৫:১১"_s, u"05:11"_s},
        // 0-9 takes the Arabic decimal and group separators with it.
        {"ar_SA", Digits::Latin, u"٥٩٫٩١٣ ١٬٠٠٠ ۱۲ ০৫"_s, u"59.913 1,000 12 05"_s},
        {"fa_IR", Digits::Latin, u"Latitude ۳۵٫۷"_s, u"Latitude 35.7"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const TextForm form(QLocale(QString::fromLatin1(c.locale)), c.digits, Clock::Hours24);
        EXPECT_EQ(form.digits(c.formed), c.shown);
        EXPECT_FALSE(form.leavesTextsAsFormed());
    }
}

TEST(TextForm, EnglishWithItsOwnDigitsOnTheTwentyFourHourClockChangesNothing) {
    // The program as it always wrote, whatever the user's locale formed.
    const QString formed = u"05:11 ٣٠/١٢/٢٠٢٢"_s;
    for (const TextForm& form :
         {TextForm(), TextForm(QLocale(QLocale::English, QLocale::UnitedKingdom), Digits::Own,
                               Clock::Hours24)}) {
        EXPECT_TRUE(form.leavesTextsAsFormed());
        EXPECT_EQ(form.digits(formed), formed);
        EXPECT_EQ(form.time(u"05:11"_s), u"05:11"_s);
    }
    const TextForm latin(QLocale(QLocale::English), Digits::Latin, Clock::Hours24);
    EXPECT_EQ(latin.digits(formed), u"05:11 30/12/2022"_s);
}

TEST(TextForm, TwelveHourTimesWithTheLanguagesAmAndPm) {
    const struct {
        const char* locale;
        Digits digits;
        QString time;
        QString shown;
    } cases[] = {
        {"en_US", Digits::Own, u"05:11"_s, u"5:11 AM"_s},
        {"en_US", Digits::Own, u"00:05"_s, u"12:05 AM"_s},
        {"en_US", Digits::Own, u"12:00"_s, u"12:00 PM"_s},
        {"en_US", Digits::Own, u"23:59"_s, u"11:59 PM"_s},
        {"ar_SA", Digits::Own, u"17:05"_s, u"٥:٠٥ م"_s},
        {"ar_SA", Digits::Latin, u"05:11"_s, u"5:11 ص"_s},
        {"ar_MA", Digits::Own, u"05:11"_s, u"5:11 ص"_s},
        {"tr_TR", Digits::Own, u"17:05"_s, u"5:05 ÖS"_s},
        {"ms_MY", Digits::Own, u"13:30"_s, u"1:30 PTG"_s},
        // Korean writes AM/PM before the hour.
        {"ko_KR", Digits::Own, u"17:05"_s, u"오후 5:05"_s},
        // What is no time of day is left as it is: an empty cell, "--:--".
        {"en_US", Digits::Own, u""_s, u""_s},
        {"en_US", Digits::Own, u"--:--"_s, u"--:--"_s},
        {"ar_SA", Digits::Own, u"24:00"_s, u"٢٤:٠٠"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale + (" " + c.time.toStdString()));
        const TextForm form(QLocale(QString::fromLatin1(c.locale)), c.digits, Clock::Hours12);
        EXPECT_EQ(form.time(c.time), c.shown);
    }
    const TextForm english(QLocale(QLocale::English), Digits::Own, Clock::Hours12);
    EXPECT_EQ(english.longTime(23 * 60 + 23), u"11:23:00 PM"_s);
    EXPECT_EQ(english.time(0), u"12:00 AM"_s);
}

TEST(TextForm, TheFormOfTheMomentCountsItsChanges) {
    const TextForm before = textForm();
    const int generation = textFormGeneration();
    setTextForm(TextForm(QLocale(u"ar_SA"_s), Digits::Own, Clock::Hours24));
    EXPECT_EQ(textForm().time(u"05:11"_s), u"٠٥:١١"_s);
    EXPECT_NE(textFormGeneration(), generation);
    setTextForm(before);
    EXPECT_TRUE(textForm().leavesTextsAsFormed());
}

} // namespace
} // namespace orvanta
