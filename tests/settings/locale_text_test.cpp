/*
 * Checks the conversions between values and their text in a given locale: reading and writing
 * numbers, turning point-decimal start texts into the locale's form, and the forms of dates, clock
 * times and lengths of time. The locale is passed to each call, so the results do not hang on the
 * machine's default. Much of it is round trips, where text written for a locale must be read back
 * in the same locale as the same number. Numbers are compared exactly, without a tolerance.
 */
#include "settings/locale_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/qt_printers.h"

namespace orvanta {
namespace {

// British and American English write numbers alike but dates and times differently, so both are
// needed below.
const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale american(QLocale::English, QLocale::UnitedStates);
// Swaps the two separators: the comma is the decimal sign and the point groups thousands.
const QLocale german(QLocale::German, QLocale::Germany);

TEST(ParseNumber, UsesTheLocalesSeparatorAndRefusesGroupSeparators) {
    // Exact equality holds because the text must give the same nearest double as the literal in
    // the code.
    EXPECT_EQ(parseNumber(QStringLiteral("29.0825"), english), 29.0825);
    EXPECT_EQ(parseNumber(QStringLiteral("-73,9"), german), -73.9);
    EXPECT_EQ(parseNumber(QStringLiteral("3"), german), 3.0);
    // A German reader would otherwise take the point as a thousands separator.
    EXPECT_THROW(parseNumber(QStringLiteral("29.082"), german), ConversionError);
    // The same rule from the English side: the comma is refused and does not turn the text into
    // 1000.
    EXPECT_THROW(parseNumber(QStringLiteral("1,000"), english), ConversionError);
}

TEST(ParseNumber, TheErrorNamesTheText) {
    for (const QString& text : {QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("29.0825")}) {
        try {
            parseNumber(text, german);
            // Reached when nothing was thrown. It records the failure and lets the loop go on to
            // the next text.
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ConversionError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
    }
}

// The last two texts have the form of a number but lie beyond the range of a double, which ends
// near 1.8e308.
TEST(ParseNumber, RefusesWhatIsNoFiniteNumber) {
    // Qt's reader takes the first three as numbers.
    for (const char* text : {"inf", "-inf", "nan", "1e999", "-1e999"}) {
        for (const QLocale& locale : {english, german}) {
            try {
                const double value = parseNumber(QString::fromLatin1(text), locale);
                ADD_FAILURE() << text << " read as " << value;
            } catch (const ConversionError& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()),
                          QStringLiteral("'%1' is not a valid floating point value").arg(text));
            }
        }
    }
    // Large but still finite, so the refusal must not catch it.
    EXPECT_EQ(parseNumber(QStringLiteral("1e308"), english), 1e308);
}

// Right-to-left locales write a direction mark before the minus sign that
// Qt's own reader refuses; what the program writes must read back.
TEST(ParseNumber, ReadsBackNegativeNumbersOfRightToLeftLocales) {
    for (const QLocale& locale : {QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::Hebrew, QLocale::Israel),
                                  QLocale(QLocale::Persian, QLocale::Iran),
                                  QLocale(QLocale::Arabic, QLocale::Morocco)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // None of these has more than 15 significant digits, which is what formatNumber keeps, so
        // the value read back can be compared exactly.
        for (const double value : {-73.9, -4.92666666666667, 29.0825}) {
            EXPECT_EQ(parseNumber(formatNumber(value, locale), locale), value);
        }
    }
}

TEST(LocaleNumberText, TheStartValuesInTheLocalesFormReadBack) {
    // Several end in a zero that has to survive: "3.0" becomes "3,0" in German, while formatNumber
    // would write the number 3 as "3".
    const QStringList startTexts{"29.0825", "48.130278", "3.0", "1.0", "12.0", "17.5", "90.0"};
    // Today's texts where the separator is a point.
    for (const QLocale& locale : {QLocale::c(), english, american}) {
        for (const QString& text : startTexts) {
            EXPECT_EQ(localeNumberText(text, locale), text);
        }
    }
    EXPECT_EQ(localeNumberText(QStringLiteral("29.0825"), german), "29,0825");
    EXPECT_EQ(localeNumberText(QStringLiteral("3.0"), german), "3,0");
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    EXPECT_EQ(localeNumberText(QStringLiteral("48.130278"), turkish), "48,130278");
    // Arabic-Indic digits and the Arabic decimal separator.
    const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
    EXPECT_EQ(localeNumberText(QStringLiteral("29.0825"), egyptian),
              QStringLiteral(u"\u0662\u0669\u066b\u0660\u0668\u0662\u0665"));
    for (const QLocale& locale : {german, egyptian, turkish}) {
        for (const QString& text : startTexts) {
            // The converted text read in its own locale must equal the start text read with a
            // decimal point: "48,130278" in Turkish and "48.130278" in the C locale are one
            // number.
            EXPECT_EQ(parseNumber(localeNumberText(text, locale), locale),
                      parseNumber(text, QLocale::c()))
                << locale.name().toStdString() << " " << text.toStdString();
        }
    }
}

TEST(ParseInteger, ThirtyTwoBitsOrNothing) {
    EXPECT_EQ(parseInteger(QStringLiteral("7"), english), 7);
    EXPECT_EQ(parseInteger(QStringLiteral("-3"), english), -3);
    EXPECT_EQ(parseInteger(QStringLiteral("2147483647"), english), 2147483647);
    // One above the largest 32-bit value gives no value; it neither wraps round nor throws, unlike
    // parseNumber on bad text.
    EXPECT_EQ(parseInteger(QStringLiteral("2147483648"), english), std::nullopt);
    EXPECT_EQ(parseInteger(QStringLiteral("12x"), english), std::nullopt);
    // The point is German's group separator, so this must not be read as 1000.
    EXPECT_EQ(parseInteger(QStringLiteral("1.000"), german), std::nullopt);
}

// Plain texts are read without Qt's general reader; whatever the path, the
// result must be Qt's own reading with group separators refused.
TEST(ParseNumber, PlainTextsReadAsQtReadsThem) {
    // Mixes plain numbers with near misses such as "1..2" and "3 ". Infinity and NaN texts do not
    // belong here, since parseNumber departs from Qt on them.
    const QStringList texts{
        "0", "-0", "7", "-7", "29.0825", "-73.9", "48.130278", "0.1", "007.50", "12345678901234567890",
        "1.7976931348623157", "0.30000000000000004", "29,0825", "-73,9", "3,0", "1.", ".5", "-.5",
        "1..2", "1,2,3", "1.2.3", "--1", "-", "", " 3", "3 ", "+3", "1e5", "1E-3", "x", "1x",
        "1.000,5", "1,000.5", QStringLiteral(u"\u0662\u0669\u066b\u0660"), "٣"};
    for (const QLocale& locale :
         {QLocale::c(), english, german, QLocale(QLocale::French, QLocale::France),
          QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Hindi, QLocale::India)}) {
        QLocale qt(locale);
        // Without this option Qt would accept grouped texts such as "1,000.5" in English, and the
        // expected values would differ from the rule parseNumber keeps.
        qt.setNumberOptions(QLocale::RejectGroupSeparator);
        for (const QString& text : texts) {
            SCOPED_TRACE(locale.name().toStdString() + " '" + text.toStdString() + "'");
            bool ok = false;
            const double expected = qt.toDouble(text, &ok);
            if (ok) {
                const double value = parseNumber(text, locale);
                EXPECT_EQ(value, expected);
                // Zero and minus zero compare equal, so the line above would not notice if "-0"
                // lost its sign.
                EXPECT_EQ(std::signbit(value), std::signbit(expected));
            } else {
                EXPECT_THROW(parseNumber(text, locale), ConversionError);
            }
            const int asInt = qt.toInt(text, &ok);
            EXPECT_EQ(parseInteger(text, locale), ok ? std::optional(asInt) : std::nullopt);
        }
    }
}

// Formatting can lose precision: the sum written as "0.3" reads back as 0.3, which is a slightly
// different double.
TEST(FormatNumber, GeneralFormWithTheLocalesSeparator) {
    const std::tuple<double, QLocale, const char*> cases[] = {
        {3.0, english, "3"},
        {29.0825, english, "29.0825"},
        {48.130278, english, "48.130278"},
        {29.3420559, english, "29.3420559"},
        {-4.92666666666667, english, "-4.92666666666667"},
        {29.0825, german, "29,0825"},
        {12345.5, german, "12345,5"},  // no group separator
        {0.1 + 0.2, english, "0.3"},   // 15 significant digits hide the binary tail
    };
    for (const auto& [value, locale, text] : cases) {
        EXPECT_EQ(formatNumber(value, locale), QString::fromUtf8(text));
    }
}

TEST(DateAndTimeForms, FourDigitYearsAndNoTimeZone) {
    const QDate date(2022, 7, 31);
    EXPECT_EQ(shortDateText(date, english), QStringLiteral("31/07/2022"));
    EXPECT_EQ(shortDateText(date, american), QStringLiteral("7/31/2022"));
    EXPECT_EQ(shortDateText(date, german), QStringLiteral("31.07.2022"));

    const QTime t(23, 26);
    EXPECT_EQ(longTimeText(t, english), QStringLiteral("23:26:00"));
    EXPECT_EQ(longTimeText(t, german), QStringLiteral("23:26:00"));
    // The 12-hour form stays; only the zone designation goes.
    const QString us = longTimeText(t, american);
    // Looks at the two ends only, so whichever kind of space the locale data puts before PM is
    // accepted.
    EXPECT_TRUE(us.startsWith(QStringLiteral("11:26:00"))) << us.toStdString();
    EXPECT_TRUE(us.endsWith(QStringLiteral("PM"))) << us.toStdString();
}

// A length of 13 h 5 min: hours on the 24-hour clock, no AM/PM, the locale's
// digits; where the long form is 24-hour already it is used as it is.
TEST(DateAndTimeForms, ALengthIsNoTimeOfDay) {
    // An hour past noon shows the difference: on a 12-hour clock 13:05 would appear as 1:05. The
    // Korean row keeps its unit words and has no leading zeros.
    const struct {
        const char* locale;
        const char16_t* text;
    } cases[] = {
        {"en_GB", u"13:05:00"},
        {"de_DE", u"13:05:00"},
        {"en_US", u"13:05:00"},
        {"ar_SA", u"\u0661\u0663:\u0660\u0665:\u0660\u0660"},
        {"ko_KR", u"13\uC2DC 5\uBD84 0\uCD08"},
        {"fa_IR", u"\u06F1\u06F3:\u06F0\u06F5:\u06F0\u06F0"},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        const QString text = locale.toString(QTime(13, 5), spanFormat(locale));
        EXPECT_EQ(text, QString::fromUtf16(c.text)) << c.locale << ": " << text.toStdString();
    }
    // The 24-hour long forms are the clock's own, so a report in them is as before.
    EXPECT_EQ(spanFormat(english), longTimeFormat(english));
    // This holds for 24-hour locales only. American English needs two forms, as its long time
    // shows 23:26 as 11:26 PM.
    EXPECT_EQ(spanFormat(german), longTimeFormat(german));
}

TEST(DateAndTimeForms, NoEmptyBracketsWhereTheZoneWas) {
    // Persian's long form has the zone in brackets, so dropping the zone alone would leave "()"
    // behind. The format and a text made with it are both checked.
    const QLocale persian(QStringLiteral("fa_IR"));
    EXPECT_FALSE(longTimeFormat(persian).contains(u'(')) << longTimeFormat(persian).toStdString();
    EXPECT_FALSE(longTimeText(QTime(4, 30), persian).contains(u'('));
}

}  // namespace
}  // namespace orvanta
