// The report as people read it: every digit in one form (the language's own,
// its territory's, or 0-9), and the times of day on the clock chosen, the
// timetable's cells as much as the day report's lines.

#include "i18n/text_form.h"
#include "report/prayer_report.h"
#include "support/report_fixture.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using Fixture = testing::ReportFixture;

// The form of the moment for one test, the program's own afterwards.
class ShownReport : public ::testing::Test {
protected:
    void TearDown() override { setTextForm(TextForm()); }
};

// The zero of every digit in the texts, once each.
QList<char16_t> digitZeros(const QStringList& lines) {
    QList<char16_t> zeros;
    for (const QString& line : lines) {
        for (const QChar c : line) {
            if (c.isDigit()) {
                const char16_t zero = c.unicode() - c.digitValue();
                if (!zeros.contains(zero)) {
                    zeros << zero;
                }
            }
        }
    }
    return zeros;
}

QString lineStarting(const QStringList& lines, const QString& start) {
    for (const QString& l : lines) {
        if (l.startsWith(start)) {
            return l;
        }
    }
    return {};
}

TEST_F(ShownReport, EveryDigitInTheOneFormOfTheLanguageOrLatin) {
    const struct {
        const char* display;
        Digits digits;
        const char* reportLocale;
        char16_t zero;
        QString fajr;
        QString nightLength;
    } cases[] = {
        // Saudi Arabic in Arabic-Indic digits, though the user's locale
        // formed the dates and numbers in 0-9...
        {"ar_SA", Digits::Own, "en_GB", u'٠', u"٠٣:٣٩"_s, u"٠٩:٣٠:٠٠"_s},
        // ...Morocco's in 0-9, though the user's locale formed them in
        // Arabic-Indic ones,
        // (its locale writes a length's hours without a leading zero)
        {"ar_MA", Digits::Own, "ar_SA", u'0', u"03:39"_s, u"9:30:00"_s},
        {"fa_IR", Digits::Own, "en_GB", u'۰', u"۰۳:۳۹"_s, u"۰۹:۳۰:۰۰"_s},
        // and with "Latin" 0-9 whatever the language and the locale.
        {"ar_SA", Digits::Latin, "ar_SA", u'0', u"03:39"_s, u"9:30:00"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.display) + " " + c.reportLocale);
        setTextForm(TextForm(QLocale(QString::fromLatin1(c.display)), c.digits, Clock::Hours24));
        const QLocale locale(QString::fromLatin1(c.reportLocale));
        Fixture f{locale};
        // The place in the locale's own numbers, as its user types them.
        f.settings.latitude = locale.toString(29.0825, 'g', 15);
        f.settings.longitude = locale.toString(48.130278, 'g', 15);
        f.settings.timeZone = locale.toString(3);
        f.report.calculate();
        ASSERT_TRUE(f.messages.shown.isEmpty()) << f.messages.shown.join('\n').toStdString();
        EXPECT_EQ(lineStarting(f.main.memo, u"Fajr\t"_s), u"Fajr\t: \t"_s + c.fajr);
        EXPECT_EQ(lineStarting(f.main.memo, u"Length of the night: "_s),
                  u"Length of the night: "_s + c.nightLength + u" مدة الليل"_s);
        EXPECT_EQ(digitZeros(f.main.memo), QList<char16_t>{c.zero});

        f.main.dayCount = u"3"_s;
        f.report.calculate();
        ASSERT_GT(f.main.memo.size(), 10);
        EXPECT_EQ(digitZeros(f.main.memo), QList<char16_t>{c.zero});
    }
}

TEST_F(ShownReport, TwelveHourTimesAndTheirColumns) {
    setTextForm(TextForm(QLocale(u"en_US"_s), Digits::Own, Clock::Hours12));
    Fixture f;
    f.report.calculate();
    EXPECT_EQ(lineStarting(f.main.memo, u"Fajr\t"_s), u"Fajr\t: \t3:39 AM"_s);
    EXPECT_EQ(lineStarting(f.main.memo, u"Isha\t"_s), u"Isha\t: \t8:06 PM"_s);
    EXPECT_EQ(lineStarting(f.main.memo, u"Midnight\t"_s), u"Midnight\t: \t11:26:00 PM"_s);
    // A length is no time of day.
    EXPECT_EQ(lineStarting(f.main.memo, u"Length of the night"_s),
              u"Length of the night: 09:30:00 مدة الليل"_s);
    EXPECT_EQ(lineStarting(f.main.memo, u"Dhuha prayer"_s),
              u"Dhuha prayer time starts at: 5:22:00 AM and ends at: 11:39:00 AM"_s);

    setTextForm(TextForm(QLocale(u"ar_SA"_s), Digits::Own, Clock::Hours12));
    f.main.dayCount = u"2"_s;
    f.report.calculate();
    const QString row = lineStarting(f.main.memo, u"٣١/٠٧/٢٠٢٢"_s);
    EXPECT_EQ(row.split('\t'), (QStringList{u"٣١/٠٧/٢٠٢٢"_s, u"٤:١١ ص"_s, u"٤:٤٢ ص"_s, u"٣:٣٩ ص"_s,
                                            u"٥:٠٧ ص"_s, u"١١:٥٤ ص"_s, u"٣:٢٩ م"_s, u"٦:٤٠ م"_s,
                                            u"٦:٤٠ م"_s, u"٨:٠٦ م"_s, u"١١:٢٦:٠٠ م"_s}))
        << row.toStdString();
}

} // namespace
} // namespace orvanta
