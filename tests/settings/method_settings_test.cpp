// The authorities' items and the adjustments as the settings layer reads,
// keeps and restores them.

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

#include "engine/prayer_calculator.h"
#include "settings/calc_settings.h"
#include "settings/settings_store.h"
#include "settings/texts.h"
#include "support/fake_views.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

TEST(MethodItems, TheSevenFirstThenTheAuthoritiesEachMappedByItsOwnText) {
    ASSERT_EQ(texts::calcMethodItems.size(), 7 + 17);
    EXPECT_EQ(texts::calcMethodItems.mid(0, 7), texts::tableMethodItems);
    EXPECT_EQ(texts::authorityMethodToolTips.size(), texts::authorityMethodItems.size());
    // Under a Turkish locale too: lower-casing that locale's way would turn
    // the I of these items into a dotless i.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    for (qsizetype i = 0; i < texts::calcMethodItems.size(); ++i) {
        testing::FakeSettings view;
        view.calcMethod = texts::calcMethodItems[i];
        const CalcSettings s = readCalcSettings(view, english);
        SCOPED_TRACE(view.calcMethod.toStdString());
        if (i < 7) {
            EXPECT_EQ(s.calculator.authority, nullptr);
            EXPECT_EQ(s.calcMethod, static_cast<CalcMethod>(i));
        } else {
            ASSERT_NE(s.calculator.authority, nullptr);
            EXPECT_EQ(s.calculator.authority, &authorityMethods[static_cast<std::size_t>(i - 7)]);
        }
    }
    QLocale::setDefault(before);
}

// Each authority's tool tip names the parameters the engine computes with, so
// that a row and its tool tip cannot part: the Fajr angle, the Isha angle or
// minutes, a Maghrib angle, and each time the method moves, by its minutes.
// The translations find an authority's item by the list the translation tools
// read; it must name the engine's items, in its order, and nothing else.
TEST(MethodItems, TheTranslatableNamesAreTheEnginesItems) {
    ASSERT_EQ(texts::authorityMethodNames.size(), authorityMethods.size());
    EXPECT_EQ(englishTexts(texts::authorityMethodNames), texts::authorityMethodItems);
}

TEST(MethodItems, EachAuthoritysToolTipNamesItsParameters) {
    const QStringList names{u"Fajr"_s, u"Sunrise"_s, u"Dhuhr"_s,
                            u"Asr"_s,  u"Maghrib"_s, u"Isha"_s};
    const auto number = [](double value) { return QString::number(value); };
    for (std::size_t i = 0; i < authorityMethods.size(); ++i) {
        const AuthorityMethod& m = authorityMethods[i];
        const QString tip = texts::authorityMethodToolTips[i].toString();
        SCOPED_TRACE(tip.toStdString());
        if (m.twilight == TwilightRule::Angles) {
            EXPECT_TRUE(tip.startsWith(u"Fajr "_s + number(m.params.fajrAngle) + u" degrees"_s));
            EXPECT_TRUE(tip.contains(
                m.params.ishaInMinutes
                    ? u"Isha "_s + number(m.params.ishaAmount) + u" minutes after Maghrib"_s
                    : u"Isha "_s + number(m.params.ishaAmount) + u" degrees"_s));
        }
        EXPECT_EQ(tip.contains(u"Maghrib "_s + number(m.params.maghribAmount) + u" degrees"_s),
                  !m.params.maghribInMinutes);
        for (std::size_t p = 0; p < prayerCount; ++p) {
            const double minutes =
                m.safetyMinutes[p] + (p == std::size_t(Prayer::Dhuhr) ? m.dhuhrMinutes : 0.0);
            const QString moved = names[qsizetype(p)] + (minutes > 0 ? u" +"_s : u" "_s) +
                                  number(minutes) + (std::abs(minutes) == 1 ? u" minute"_s : u""_s);
            if (minutes != 0) {
                EXPECT_TRUE(tip.contains(moved)) << moved.toStdString();
            } else {
                EXPECT_FALSE(tip.contains(names[qsizetype(p)] + u" +"_s) ||
                             tip.contains(names[qsizetype(p)] + u" -"_s));
            }
        }
        EXPECT_EQ(tip.contains(u"rounded up"_s), m.rounding == MinuteRounding::Cautious);
        EXPECT_EQ(tip.contains(u"midnight from sunset to Fajr"_s),
                  m.midnight == MidnightRule::SunsetToFajr);
        EXPECT_EQ(tip.contains(u"Ramadan"_s), m.ramadanIsha);
    }
}

TEST(Adjustments, ReadIntoTheEngineWithinTheirRange) {
    testing::FakeSettings view;
    view.adjust = {2, 0, -3, 0, 80, -100};
    const CalcSettings s = readCalcSettings(view, english);
    EXPECT_EQ(s.adjustments, (Adjustments{2, 0, -3, 0, 59, -59}));
    EXPECT_EQ(s.calculator.adjustMinutes, (PrayerMinutes{2, 0, -3, 0, 59, -59}));
}

TEST(Adjustments, RememberedAndRestoredAndAbsentWhenZero) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"orvanta.ini"_s);
    testing::FakeSettings form;
    form.remember = true;
    {
        QSettings store(path, QSettings::IniFormat);
        ASSERT_TRUE(storeSettings(form, store, english));
        EXPECT_FALSE(store.allKeys().join(u' ').contains(u"adjust"_s));
    }
    form.adjust = {0, -7, 5, 4, 7, 0};
    {
        QSettings store(path, QSettings::IniFormat);
        ASSERT_TRUE(storeSettings(form, store, english));
    }
    {
        // A hand-edited value beyond the range is skipped, as a bad number is.
        QSettings store(path, QSettings::IniFormat);
        store.setValue(u"settings/adjustAsr"_s, u"99"_s);
    }
    testing::FakeSettings next;
    next.adjust = {1, 1, 1, 1, 1, 1};
    const QSettings store(path, QSettings::IniFormat);
    ASSERT_TRUE(restoreSettings(store, next, english));
    EXPECT_EQ(next.adjust, (Adjustments{0, -7, 5, 1, 7, 0}));
}

}  // namespace
}  // namespace orvanta
