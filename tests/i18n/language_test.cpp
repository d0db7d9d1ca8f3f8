#include "i18n/language.h"
#include "i18n/tr_text.h"

#include <QCoreApplication>
#include <QMap>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

class Translations : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "i18n_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
    }
    void TearDown() override { installLanguage(u"en"_s); }
};

LocaleChoice fromEnvironment(const QMap<QString, QString>& variables) {
    return languageFromEnvironment(
        [&variables](const char* name) { return variables.value(QString::fromLatin1(name)); });
}

TEST(LanguageFromEnvironment, ReadsTheVariablesAsEveryProgramDoes) {
    const struct {
        QMap<QString, QString> environment;
        QString language;
        QString localeName;
    } cases[] = {
        {{}, u"en"_s, u"en"_s},
        {{{u"LANG"_s, u"ar_SA.UTF-8"_s}}, u"ar"_s, u"ar_SA"_s},
        {{{u"LANG"_s, u"ar_MA.UTF-8"_s}}, u"ar"_s, u"ar_MA"_s},
        {{{u"LANG"_s, u"fr_FR.UTF-8"_s}, {u"LC_MESSAGES"_s, u"tr_TR.UTF-8"_s}},
         u"tr"_s,
         u"tr_TR"_s},
        {{{u"LC_MESSAGES"_s, u"tr_TR.UTF-8"_s}, {u"LC_ALL"_s, u"ur_PK.UTF-8"_s}},
         u"ur"_s,
         u"ur_PK"_s},
        // LANGUAGE's list first; a language the program lacks is passed over.
        {{{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LANGUAGE"_s, u"de:ms_MY:fr"_s}}, u"ms"_s, u"ms_MY"_s},
        {{{u"LANG"_s, u"fa_IR.UTF-8"_s}, {u"LANGUAGE"_s, u"bn"_s}}, u"bn"_s, u"bn"_s},
        // A C locale is English whatever LANGUAGE says, as with gettext.
        {{{u"LANG"_s, u"C.UTF-8"_s}, {u"LANGUAGE"_s, u"fr"_s}}, u"en"_s, u"en"_s},
        {{{u"LC_ALL"_s, u"POSIX"_s}, {u"LANG"_s, u"ar_SA.UTF-8"_s}}, u"en"_s, u"en"_s},
        {{{u"LANG"_s, u"de_DE.UTF-8"_s}}, u"en"_s, u"en"_s},
        {{{u"LANG"_s, u"id_ID.UTF-8@latin"_s}}, u"id"_s, u"id_ID"_s},
    };
    for (const auto& c : cases) {
        const LocaleChoice choice = fromEnvironment(c.environment);
        EXPECT_EQ(choice.language, c.language) << c.environment.values().join(' ').toStdString();
        EXPECT_EQ(choice.localeName, c.localeName)
            << c.environment.values().join(' ').toStdString();
    }
}

TEST(LanguageFromEnvironment, TheTerritoryGivesTheLocalesDigits) {
    // Morocco writes 0-9, Saudi Arabia its own digits: the territory of the
    // environment is kept for the language it names.
    EXPECT_EQ(languageLocale({u"ar"_s, u"ar_MA"_s}).zeroDigit(), u"0"_s);
    EXPECT_EQ(languageLocale({u"ar"_s, u"ar_SA"_s}).zeroDigit(), u"\u0660"_s);
    EXPECT_EQ(languageLocale({u"ar"_s, u"ar"_s}).textDirection(), Qt::RightToLeft);
}

// Every language loads complete, speaks its own words, and English takes the
// translations away again.
TEST_F(Translations, EachLanguageLoadsAndEnglishRemovesIt) {
    const TrText dhuhr("Prayers", "Dhuhr");
    const TrText ramadan("Calendar", "Ramadan");
    const struct {
        const char* code;
        QString dhuhr;
        QString ninthMonth;
    } cases[] = {
        {"ar", u"الظهر"_s, u"رمضان"_s},    {"id", u"Zuhur"_s, u"Ramadan"_s},
        {"ur", u"ظہر"_s, u"رمضان"_s},      {"tr", u"Öğle"_s, u"Ramazan"_s},
        {"bn", u"যোহর"_s, u"রমজান"_s},     {"fa", u"ظهر"_s, u"رمضان"_s},
        {"fr", u"Dhouhr"_s, u"Ramadan"_s}, {"ms", u"Zohor"_s, u"Ramadan"_s},
    };
    ASSERT_EQ(std::size(cases) + 1, static_cast<std::size_t>(languages().size()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(installLanguage(QString::fromLatin1(c.code)));
        EXPECT_EQ(installedLanguage(), QString::fromLatin1(c.code));
        EXPECT_EQ(dhuhr.toString(), c.dhuhr);
        EXPECT_EQ(ramadan.toString(), c.ninthMonth);
        EXPECT_EQ(dhuhr.english(), u"Dhuhr"_s);
    }
    EXPECT_TRUE(installLanguage(u"en"_s));
    EXPECT_EQ(dhuhr.toString(), u"Dhuhr"_s);
    EXPECT_FALSE(installLanguage(u"xx"_s));
    EXPECT_EQ(installedLanguage(), u"en"_s);
}

// A count takes the form its language gives it: in Arabic 3 to 10 minutes are
// "دقائق", 11 and more "دقيقة", 2 the dual; English writes its one text.
TEST_F(Translations, ACountTakesItsLanguagesForm) {
    const TrText reminder("Alerts", "%1 in %2 minutes (%3)");
    for (int n : {2, 5, 10, 11, 15, 100}) {
        EXPECT_EQ(reminder.count(n), reminder.english()) << n;
    }
    ASSERT_TRUE(installLanguage(u"ar"_s));
    const auto said = [&reminder](int n) {
        return reminder.count(n).arg(u"الفجر"_s, QString::number(n), u"05:00"_s);
    };
    EXPECT_EQ(said(2), u"الفجر بعد 2 دقيقتين (05:00)"_s);
    EXPECT_EQ(said(5), u"الفجر بعد 5 دقائق (05:00)"_s);
    EXPECT_EQ(said(10), u"الفجر بعد 10 دقائق (05:00)"_s);
    EXPECT_EQ(said(11), u"الفجر بعد 11 دقيقة (05:00)"_s);
    EXPECT_EQ(said(30), u"الفجر بعد 30 دقيقة (05:00)"_s);
    ASSERT_TRUE(installLanguage(u"fr"_s));
    EXPECT_TRUE(reminder.count(10).contains(u"minutes"_s));
}

// The standard buttons of Qt's dialogs are the program's own texts where
// Debian ships no Qt translation of the language.
TEST_F(Translations, StandardButtonsAreTranslatedWhereQtHasNone) {
    for (const char* code : {"ur", "id", "ms", "bn"}) {
        ASSERT_TRUE(installLanguage(QString::fromLatin1(code)));
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s) << code;
    }
}

} // namespace
} // namespace orvanta
