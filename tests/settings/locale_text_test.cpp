#include "settings/locale_text.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace orvanta {
namespace {

const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale american(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

TEST(ParseNumber, UsesTheLocalesSeparatorAndRefusesGroupSeparators) {
    EXPECT_EQ(parseNumber(QStringLiteral("29.0825"), english), 29.0825);
    EXPECT_EQ(parseNumber(QStringLiteral("-73,9"), german), -73.9);
    EXPECT_EQ(parseNumber(QStringLiteral("3"), german), 3.0);
    // A German reader would otherwise take the point as a thousands separator.
    EXPECT_THROW(parseNumber(QStringLiteral("29.082"), german), ConversionError);
    EXPECT_THROW(parseNumber(QStringLiteral("1,000"), english), ConversionError);
}

TEST(ParseNumber, TheErrorNamesTheText) {
    for (const QString& text : {QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("29.0825")}) {
        try {
            parseNumber(text, german);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ConversionError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
    }
}

TEST(ParseInteger, ThirtyTwoBitsOrNothing) {
    EXPECT_EQ(parseInteger(QStringLiteral("7"), english), 7);
    EXPECT_EQ(parseInteger(QStringLiteral("-3"), english), -3);
    EXPECT_EQ(parseInteger(QStringLiteral("2147483647"), english), 2147483647);
    EXPECT_EQ(parseInteger(QStringLiteral("2147483648"), english), std::nullopt);
    EXPECT_EQ(parseInteger(QStringLiteral("12x"), english), std::nullopt);
    EXPECT_EQ(parseInteger(QStringLiteral("1.000"), german), std::nullopt);
}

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
    EXPECT_TRUE(us.startsWith(QStringLiteral("11:26:00"))) << us.toStdString();
    EXPECT_TRUE(us.endsWith(QStringLiteral("PM"))) << us.toStdString();
}

}  // namespace
}  // namespace orvanta
