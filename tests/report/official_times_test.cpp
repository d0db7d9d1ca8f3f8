// The authorities' methods against the timetables the authorities published
// themselves (tests/support/official-times): each day of each file through
// the program's own reading of the settings and times for a date, with
// nothing chosen but the place, the method, the Asr rule of the file, its
// elevation where the header names one, and summer time from the file's zone.

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "report/day_times.h"
#include "settings/calc_settings.h"
#include "settings/texts.h"
#include "support/fake_views.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

constexpr std::array<Slot, prayerCount> shownSlots{FajrSlot, SunriseSlot, DhuhrSlot,
                                                   AsrSlot,  MaghribSlot, IshaSlot};

struct PublishedDay {
    QDate date;
    std::array<int, prayerCount> minutes;  // of the day, as printed
};

struct Timetable {
    double latitude = 0;
    double longitude = 0;
    QString zone;
    QString asr;
    std::array<int, prayerCount> tolerance{};
    QString elevation = QStringLiteral("0");  // metres, from the header where it names one
    std::vector<PublishedDay> days;
};

int minutesOf(const QString& hhmm) {
    return hhmm.left(2).toInt() * 60 + hhmm.mid(3, 2).toInt();
}

Timetable readTimetable(const QString& name) {
    QFile file(QStringLiteral(ORVANTA_OFFICIAL_TIMES "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
    Timetable t;
    QTextStream in(&file);
    static const QRegularExpression place(
        QStringLiteral("latitude ([-0-9.]+); longitude ([-0-9.]+); time zone ([^;]+); Asr: (\\w+)"));
    static const QRegularExpression tolerance(QStringLiteral("(fajr|sunrise|dhuhr|asr|maghrib|isha)?"
                                                             " ?(\\d+)[, ]"));
    static const QRegularExpression elevation(QStringLiteral("^# elevation: (-?\\d+) m"));
    static const QStringList names{QStringLiteral("fajr"), QStringLiteral("sunrise"),
                                   QStringLiteral("dhuhr"), QStringLiteral("asr"),
                                   QStringLiteral("maghrib"), QStringLiteral("isha")};
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("# place:"))) {
            const QRegularExpressionMatch m = place.match(line);
            EXPECT_TRUE(m.hasMatch()) << line.toStdString();
            t.latitude = m.captured(1).toDouble();
            t.longitude = m.captured(2).toDouble();
            t.zone = m.captured(3).trimmed();
            t.asr = m.captured(4);
        } else if (line.startsWith(QLatin1String("# elevation:"))) {
            const QRegularExpressionMatch m = elevation.match(line);
            EXPECT_TRUE(m.hasMatch()) << line.toStdString();
            t.elevation = m.captured(1);
        } else if (line.startsWith(QLatin1String("# tolerance:"))) {
            // "2 minutes", or one per time: "fajr 6, sunrise 6, ... minutes".
            auto it = tolerance.globalMatch(line.mid(12));
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const int value = m.captured(2).toInt();
                if (m.captured(1).isEmpty()) {
                    t.tolerance.fill(value);
                } else {
                    t.tolerance[static_cast<std::size_t>(names.indexOf(m.captured(1)))] = value;
                }
            }
        } else if (!line.startsWith(QLatin1Char('#')) && !line.startsWith(QLatin1String("date"))) {
            const QStringList cells = line.split(QLatin1Char(','));
            if (cells.size() != 7) {
                continue;
            }
            PublishedDay day;
            day.date = QDate::fromString(cells[0], Qt::ISODate);
            for (std::size_t i = 0; i < prayerCount; ++i) {
                day.minutes[i] = minutesOf(cells[static_cast<qsizetype>(i) + 1]);
            }
            t.days.push_back(day);
        }
    }
    return t;
}

// Morocco's published tables of 2020 went back to UTC+1 on 24 May, a week
// before the zone data does: those days differ by the zone's hour, not by the
// method, and are counted apart.
bool zoneDataDiffers(const Timetable& t, QDate date) {
    return t.zone == QLatin1String("Africa/Casablanca") && date >= QDate(2020, 5, 24) &&
           date <= QDate(2020, 5, 30);
}

struct Agreement {
    int within = 0;
    int counted = 0;
    int apart = 0;     // times of days counted apart
    int largest = 0;   // minutes, over the counted times
    int sum = 0;       // of the minutes apart, over the counted times
    double mean() const { return counted ? double(sum) / counted : 0.0; }
    double share() const { return counted ? double(within) / counted : 0.0; }
};

int difference(int computed, int published) {
    int d = std::abs(computed - published);
    return std::min(d, 24 * 60 - d);
}

// Through the settings as the window holds them and the report's own times for
// a date: the method and the Asr rule by their items, summer time from the
// file's zone, the elevation from its header (or the one given).
Agreement agreement(const Timetable& t, const QString& methodItem,
                    const std::optional<QString>& elevation = std::nullopt) {
    testing::FakeSettings view;
    view.calcMethod = methodItem;
    view.asrJuristic = t.asr == QLatin1String("Hanafi") ? u"Hanafi"_s : u"Shafii (standard)"_s;
    view.latitude = QString::number(t.latitude, 'g', 17);
    view.longitude = QString::number(t.longitude, 'g', 17);
    view.summer = true;
    view.zone = t.zone;
    view.elevation = elevation.value_or(t.elevation);
    DayCalculator days(readCalcSettings(view, QLocale::c()));
    Agreement a;
    for (const PublishedDay& day : t.days) {
        const PrayerDay computed = days.on(day.date);
        for (std::size_t i = 0; i < prayerCount; ++i) {
            const std::optional<int> minute = computed.minutes[shownSlots[i]];
            const int d = minute ? difference(*minute, day.minutes[i]) : 24 * 60;
            if (zoneDataDiffers(t, day.date)) {
                ++a.apart;
                continue;
            }
            ++a.counted;
            a.sum += d;
            a.largest = std::max(a.largest, d);
            if (d <= t.tolerance[i]) {
                ++a.within;
            }
        }
    }
    return a;
}

struct Case {
    const char* file;
    const char* method;
};

// Each file with its authority's item. Dubai's Awqaf prints Isha 90 minutes
// after Maghrib, the Gulf rule; Makkah's is the Umm al-Qura row of the seven.
const Case cases[] = {
    {"Ankara-Turkey.csv", "Turkey (Diyanet)"},
    {"BandaAceh-Indonesia.csv", "Indonesia (Kemenag)"},
    {"Agadir-Morocco.csv", "Morocco"},
    {"Casablanca-Morocco.csv", "Morocco"},
    {"Dakhla-Morocco.csv", "Morocco"},
    {"Fes-Morocco.csv", "Morocco"},
    {"Khenifra-Morocco.csv", "Morocco"},
    {"Ifrane-Morocco.csv", "Morocco"},
    {"Doha-Qatar.csv", "Qatar"},
    {"Dubai-Gulf.csv", "Gulf Region"},
    {"London-MoonsightingCommittee.csv", "Moonsighting Committee"},
    {"Makkah-UmmAlQura.csv", "Umm al-Qura, Makkah"},
    {"Melaka-JAKIM.csv", "Malaysia (JAKIM)"},
    {"Singapore-Singapore.csv", "Singapore (MUIS)"},
};

TEST(OfficialTimes, EachAuthoritysMethodGivesItsPublishedTimes) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Timetable t = readTimetable(QString::fromLatin1(c.file));
        ASSERT_FALSE(t.days.empty());
        const Agreement after = agreement(t, QString::fromLatin1(c.method));
        // The closest a user could get before: the best of the seven items.
        Agreement before;
        QString beforeItem;
        for (qsizetype i = 0; i < 7; ++i) {
            const Agreement a = agreement(t, texts::calcMethodItems[i]);
            if (beforeItem.isEmpty() || a.within > before.within) {
                before = a;
                beforeItem = texts::calcMethodItems[i];
            }
        }
        std::printf("%-34s %-24s within %5.1f%% (largest %4d min, mean %.2f, %d apart); before "
                    "%5.1f%% (largest %4d min) with %s\n",
                    c.file, c.method, 100 * after.share(), after.largest, after.mean(), after.apart,
                    100 * before.share(), before.largest, qPrintable(beforeItem));
        EXPECT_GE(after.share(), 0.99) << after.within << " of " << after.counted;
        if (t.elevation != QLatin1String("0")) {
            // The same item at sea level: what the elevation is worth.
            const Agreement seaLevel = agreement(t, QString::fromLatin1(c.method), u"0"_s);
            std::printf("%-34s %-24s at sea level: within %5.1f%% (largest %d min, mean %.2f)\n",
                        "", "", 100 * seaLevel.share(), seaLevel.largest, seaLevel.mean());
            // The inland towns' files hold the elevation to its word: without
            // it they do not agree.
            if (t.elevation.toInt() >= 400) {
                EXPECT_LT(seaLevel.share(), 0.99);
            }
        }
    }
}

}  // namespace
}  // namespace orvanta
