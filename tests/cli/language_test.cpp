/*
 * Checks what --language, --digits and --clock change in the output and what they must leave
 * alone. Text for people takes the language's words, digits and AM or PM marks; CSV and JSON must
 * stay the same to the character. The usual method is to run a command plainly, run it again with
 * the options and compare the two. The defaults come from the context's language and localeName,
 * which stand in for the environment and give way to the options. The runs share one process and
 * one application object, so each must leave the language as it found it.
 */
#include "cli/cli_texts.h"
#include "command_line_run.h"
#include "report/report_texts.h"
#include "support/digit_zeros.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using testing::digitZeros;

// Translations are installed in an application, as the program's own main
// makes one.
class LanguageTest : public testing::CommandLineTest {
protected:
    // Called before the suite's first test. Qt allows one application object in a process, hence
    // the check for an existing one.
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
            // these must outlive this function: they are static like the application itself.
            static int argc = 1;
            static char name[] = "cli_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
    }
};

// What each language's reader meets first: the report's title, the rows of
// Fajr and Dhuhr by the names that community prays by, and the timetable's
// header. The table is the translations' contract: a name changed in a .ts
// file must be changed here on purpose.
struct LanguageCase {
    // The value given to --language, also used to name the case in a failure.
    const char* code;
    // The title up to the date, with the space before it; the date is left out because its digits
    // may be the language's own.
    QString titleStart;
    // The name alone. The test adds the tab, colon and tab that follow it in a report row.
    QString fajr;
    QString dhuhr;
};

// A language added here is also checked for its times and for unchanged CSV and JSON, since both
// tests loop over this table.
const LanguageCase languageCases[] = {
    {"ar", u"مواقيت الصلاة بتاريخ "_s, u"الفجر"_s, u"الظهر"_s},
    {"id", u"Waktu salat untuk tanggal "_s, u"Subuh"_s, u"Zuhur"_s},
    {"ur", u"اوقاتِ نماز برائے تاریخ "_s, u"فجر"_s, u"ظہر"_s},
    {"tr", u"Namaz vakitleri — tarih "_s, u"İmsak"_s, u"Öğle"_s},
    {"bn", u"নামাজের সময়সূচি, তারিখ "_s, u"ফজর"_s, u"যোহর"_s},
    {"fa", u"اوقات شرعی برای تاریخ "_s, u"صبح"_s, u"ظهر"_s},
    {"fr", u"Horaires de prière du "_s, u"Fajr"_s, u"Dhouhr"_s},
    {"ms", u"Waktu solat bagi tarikh "_s, u"Subuh"_s, u"Zohor"_s},
};

TEST_F(LanguageTest, SpeaksTheLanguageAskedForWithEachCommunitysPrayerNames) {
    // No --language, so this is the English report that each translation is measured against.
    const auto english = run({"report", "--date", "2022-12-30"});
    ASSERT_EQ(english.status, 0);
    for (const LanguageCase& c : languageCases) {
        SCOPED_TRACE(c.code);
        const auto r = run({"report", "--date", "2022-12-30", "--language", c.code});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QStringList lines = r.lines();
        EXPECT_NE(lines.first(), english.lines().first());
        EXPECT_TRUE(lines.first().startsWith(c.titleStart)) << lines.first().toStdString();
        // Counts the rows that begin with the name and the separator, so a longer name that merely
        // starts the same is not counted. Exactly one is expected: none means a changed name, two
        // a name used for two prayers.
        const auto rowOf = [&lines](const QString& name) {
            return std::count_if(lines.begin(), lines.end(), [&name](const QString& l) {
                return l.startsWith(name + u"\t: \t"_s);
            });
        };
        EXPECT_EQ(rowOf(c.fajr), 1);
        EXPECT_EQ(rowOf(c.dhuhr), 1);
        // The times are the times: only the words change, and with the
        // language's own digits the digits.
        const auto latin =
            run({"report", "--date", "2022-12-30", "--language", c.code, "--digits", "latin"});
        // Collects the clock times in the order they first appear. By default \d in
        // QRegularExpression matches just 0 to 9, which is why the run compared here asks for
        // Latin digits. A time with seconds gives its first two parts: 23:26:00 is kept as 23:26.
        const auto times = [](const QString& text) {
            QStringList found;
            static const QRegularExpression time(u"\\b\\d\\d:\\d\\d\\b"_s);
            for (auto it = time.globalMatch(text); it.hasNext();) {
                found << it.next().captured();
            }
            // In Arabic the night's lines are not written twice.
            found.removeDuplicates();
            return found;
        };
        EXPECT_EQ(times(latin.out), times(english.out));

        const auto t = run({"timetable", "2", "--date", "2022-12-30", "--language", c.code});
        ASSERT_EQ(t.status, 0);
        EXPECT_TRUE(t.out.contains(c.dhuhr));
    }
}

// The report writes its night's lines in the reader's language and again in
// Arabic: in Arabic, once.
TEST_F(LanguageTest, TheArabicLinesAreNotRepeatedInArabic) {
    // --hijri is needed because one of the Arabic texts looked for below is the Hijri line.
    const QStringList args{"report", "--date", "2022-12-30", "--hijri"};
    const auto english = run(args);
    const auto arabic = run(args + QStringList{"--language", "ar"});
    // Urdu is written in the Arabic script but is another language, so its report must still carry
    // the Arabic lines.
    const auto urdu = run(args + QStringList{"--language", "ur"});
    ASSERT_EQ(arabic.status, 0);
    // The night length is trimmed so that spaces around the text do not decide the match.
    for (const QString& arabicText : {texts::saddiqStartsAr, texts::dhuhaStartsAr,
                                      texts::hijriLineAr, texts::nightLengthAr.trimmed()}) {
        EXPECT_TRUE(english.out.contains(arabicText)) << arabicText.toStdString();
        EXPECT_TRUE(urdu.out.contains(arabicText)) << arabicText.toStdString();
        // At most once, not exactly once: the Arabic report may word the line differently or hold
        // it as its own translated line.
        EXPECT_LE(arabic.out.count(arabicText), 1) << arabicText.toStdString();
    }
    // The exact difference also catches a line lost by mistake, which the counts above would let
    // through.
    EXPECT_EQ(arabic.lines().size(), english.lines().size() - 5);
}

TEST_F(LanguageTest, WhatProgramsReadStaysEnglishInEveryLanguage) {
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        // --hijri and --imsak are there so that what they add to the data is compared as well.
        const QStringList args{"timetable", "3",  "--date",   "2022-12-30", "--hijri",
                               "--imsak",   "10", "--format", format};
        const auto english = run(args);
        ASSERT_EQ(english.status, 0);
        for (const LanguageCase& c : languageCases) {
            // The whole output is compared, so a translated heading, a local digit or a changed
            // separator fails alike.
            EXPECT_EQ(run(args + QStringList{"--language", c.code}).out, english.out) << c.code;
        }
    }
}

TEST_F(LanguageTest, TheTextsDigitsAreTheLanguagesOfItsTerritoryOrLatin) {
    const struct {
        // Becomes the context's localeName; empty means that no territory is known from there.
        const char* environment;
        const char* language;
        QStringList options;
        // The zero of the digits expected. It identifies the whole set, as ٠ does for Arabic and ۰
        // for Persian.
        char16_t zero;
    } cases[] = {
        {"ar_SA", "ar", {}, u'٠'},
        {"ar_SA", "ar", {"--digits", "own"}, u'٠'},
        {"ar_MA", "ar", {}, u'0'},
        {"ar_SA", "ar", {"--digits", "latin"}, u'0'},
        // --locale names the territory where given.
        {"ar_SA", "ar", {"--locale", "ar_MA"}, u'0'},
        {"", "fa", {}, u'۰'},
        {"", "bn", {}, u'০'},
        {"", "fr", {}, u'0'},
        {"", "fa", {"--digits", "LATIN"}, u'0'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.options.join(' ').toStdString());
        // Set anew for each case, also when empty, so that no case inherits the territory of the
        // one before.
        context.localeName = QString::fromLatin1(c.environment);
        for (const QStringList& command : {QStringList{"report"}, QStringList{"timetable", "3"}}) {
            const auto r = run(
                command + QStringList{"--date", "2022-12-30", "--hijri", "--language", c.language} +
                c.options);
            ASSERT_EQ(r.status, 0) << r.err.toStdString();
            // A list of exactly one zero: text that mixes two sets of digits, say a local date
            // beside Latin times, fails even if the expected set is among them.
            EXPECT_EQ(digitZeros(r.out), QList<char16_t>{c.zero});
        }
    }
}

TEST_F(LanguageTest, TwelveHourTimesInTheLanguagesAmAndPm) {
    const auto english = run({"report", "--date", "2022-12-30", "--clock", "12"});
    ASSERT_EQ(english.status, 0) << english.err.toStdString();
    // The hour loses its leading zero: 05:16 becomes 5:16 AM, and 18:21 becomes 6:21 PM.
    EXPECT_TRUE(english.lines().contains(u"Fajr\t: \t5:16 AM"_s)) << english.out.toStdString();
    EXPECT_TRUE(english.lines().contains(u"Isha\t: \t6:21 PM"_s)) << english.out.toStdString();
    const auto turkish =
        run({"timetable", "1", "--date", "2022-12-30", "--language", "tr", "--clock", "12"});
    ASSERT_EQ(turkish.status, 0);
    // The tabs on both sides show that the time and its mark fill one cell of the timetable.
    EXPECT_TRUE(turkish.out.contains(u"\t5:16 ÖÖ\t"_s)) << turkish.out.toStdString();
    EXPECT_TRUE(turkish.out.contains(u"\t6:21 ÖS\t"_s)) << turkish.out.toStdString();
    // 24 is the default, so asking for it must change nothing.
    EXPECT_EQ(run({"report", "--date", "2022-12-30", "--clock", "24"}).out,
              run({"report", "--date", "2022-12-30"}).out);
}

TEST_F(LanguageTest, CsvAndJsonKeepLatinDigitsAndTheTwentyFourHourClock) {
    // With this territory Arabic text would take Arabic digits, so the environment is set against
    // the data formats as well as the options.
    context.localeName = u"ar_SA"_s;
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        const QStringList args{"timetable", "3",  "--date",   "2022-12-30", "--hijri",
                               "--imsak",   "10", "--format", format};
        const auto plain = run(args);
        ASSERT_EQ(plain.status, 0);
        // Each choice would alter the text form: a language with its own digits, own digits asked
        // for by name, and the 12-hour clock with no language given.
        for (const QStringList& chosen :
             {QStringList{"--language", "ar", "--clock", "12"},
              QStringList{"--language", "fa", "--digits", "own", "--clock", "12"},
              QStringList{"--digits", "latin", "--clock", "12"}}) {
            EXPECT_EQ(run(args + chosen).out, plain.out) << chosen.join(' ').toStdString();
        }
    }
}

// The empty value for --clock is refused and quoted like a wrong one, not taken as if the option
// had not been given.
TEST_F(LanguageTest, AWrongDigitsOrClockIsAUsageError) {
    const struct {
        QStringList options;
        QString message;
    } cases[] = {
        {{"--digits", "arabic"}, u"orvanta: --digits 'arabic' is none of: own, latin"_s},
        {{"--clock", "13"}, u"orvanta: --clock '13' is none of: 24, 12"_s},
        {{"--clock", ""}, u"orvanta: --clock '' is none of: 24, 12"_s},
    };
    for (const auto& c : cases) {
        const auto r = run(QStringList{"report"} + c.options);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        // Trimming removes the line end, so the message is compared whole and not just by its
        // beginning.
        EXPECT_EQ(r.err.trimmed(), c.message);
    }
}

TEST_F(LanguageTest, HelpAndErrorsInTheLanguageAndAnUnknownOneRefused) {
    // --language stands after --help and still decides the language of the help.
    const auto help = run({"--help", "--language", "fr"});
    EXPECT_EQ(help.status, 0);
    // French puts a space before the colon, here a no-break one; an ordinary space would not
    // match.
    EXPECT_TRUE(help.out.startsWith(u"Utilisation\u00a0: orvanta [options] report|"_s))
        << help.out.left(60).toStdString();
    EXPECT_TRUE(
        run({"--help", "--language", "tr"}).out.startsWith(u"Kullanım: orvanta [seçenekler] "_s));
    // english() gives the source text whatever language is in use. Its first 30 characters are
    // enough to show an untranslated description.
    EXPECT_FALSE(help.out.contains(cli_texts::description.english().left(30)));
    // The run ends in English again: a program that runs the command line
    // twice (these tests) is not left in the last run's language.
    EXPECT_TRUE(run({"--help"}).out.contains(cli_texts::description.english().left(30)));

    // Qt's parser speaks it too, also where Debian has no Qt translation.
    const auto unknown = run({"report", "--bogus", "--language", "ur"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains(u"نامعلوم آپشن 'bogus'"_s)) << unknown.err.toStdString();

    // The English message for this value contains "is not", so finding those words would mean that
    // it was left untranslated.
    const auto wrong = run({"timetable", "x", "--language", "tr"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_FALSE(wrong.err.contains(u"is not"_s)) << wrong.err.toStdString();

    // An unknown code, an empty one, one in capitals and one with a territory: the code must be
    // written exactly as the program lists it, unlike the value of --digits, which may be in
    // capitals.
    for (const char* code : {"xx", "", "AR", "en_US"}) {
        const auto r = run({"report", "--language", code});
        EXPECT_EQ(r.status, 2) << code;
        EXPECT_TRUE(r.out.isEmpty());
        // The refusal itself is in English, as the language asked for cannot be used. Its first 20
        // characters are compared.
        EXPECT_TRUE(r.err.contains(cli_texts::badLanguage.english().arg(code).left(20))) << code;
    }
}

TEST_F(LanguageTest, TheEnvironmentsLanguageIsTheDefault) {
    // The context's language is used when no --language is given; the second run shows that the
    // option wins over it, even to go back to English.
    context.language = u"id"_s;
    EXPECT_TRUE(run({"report", "--date", "2022-12-30"}).out.startsWith(u"Waktu salat"_s));
    EXPECT_TRUE(run({"report", "--date", "2022-12-30", "--language", "en"})
                    .out.startsWith(u"Prayer times for date"_s));
}

} // namespace
} // namespace orvanta
