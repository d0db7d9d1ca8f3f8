/*
 * Works out the minute at which a prayer's congregation starts on a date, and turns one settings
 * row into text and back. congregationMinute picks the row through congregationRow, then either
 * adds minutes to the call or raises a fixed clock to it. Text is checked against its ranges while
 * it is read; boundedCongregation brings a whole set of values into those same ranges.
 */
#include "settings/congregation.h"

#include <QRegularExpression>
#include <algorithm>

namespace orvanta {
namespace {

constexpr int lastMinuteOfDay = 24 * 60 - 1;

} // namespace

std::size_t congregationRow(std::size_t prayer, QDate date) {
    if (prayer == CongregationDhuhr && date.isValid() && date.dayOfWeek() == Qt::Friday) {
        return CongregationJumuah;
    }
    return prayer;
}

std::optional<int> congregationMinute(const CongregationSettings& settings, std::size_t prayer,
                                      QDate date, std::optional<int> callMinute) {
    // Row 5, Jumu'ah, is refused as a prayer, since it is reached only as a Friday's Dhuhr. With
    // prayer below 5 the row is at most 5, so the index below stays inside times.
    if (!callMinute || prayer >= congregationPrayerCount) {
        return std::nullopt;
    }
    const CongregationTime& time = settings.times[congregationRow(prayer, date)];
    if (time.kind == CongregationTime::AfterCall) {
        return *callMinute + time.minutes;
    }
    return std::max(time.clock, *callMinute);
}

QString congregationTimeText(const CongregationTime& time) {
    if (time.kind == CongregationTime::AfterCall) {
        return QString::number(time.minutes);
    }
    // 810 gives 810 / 60 = 13 and 810 % 60 = 30, so "13:30"; 65 is padded to "01:05".
    return QStringLiteral("%1:%2")
        .arg(time.clock / 60, 2, 10, QLatin1Char('0'))
        .arg(time.clock % 60, 2, 10, QLatin1Char('0'));
}

std::optional<CongregationTime> congregationTimeFromText(const QString& text) {
    // ASCII digits only: a value is read the same in every locale, as a
    // clock time in a data file is.
    static const QRegularExpression minutesForm(QStringLiteral("^[0-9]{1,3}$"));
    static const QRegularExpression clockForm(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
    const QString trimmed = text.trimmed();
    if (minutesForm.match(trimmed).hasMatch()) {
        const int minutes = trimmed.toInt();
        if (minutes > maxCongregationMinutes) {
            return std::nullopt;
        }
        return CongregationTime{CongregationTime::AfterCall, minutes, 0};
    }
    if (const QRegularExpressionMatch m = clockForm.match(trimmed); m.hasMatch()) {
        const int hours = m.captured(1).toInt();
        const int minutes = m.captured(2).toInt();
        // "24:00" and "12:60" fit the pattern, so the ranges are checked here.
        if (hours > 23 || minutes > 59) {
            return std::nullopt;
        }
        return CongregationTime{CongregationTime::AtClock, 0, hours * 60 + minutes};
    }
    return std::nullopt;
}

CongregationSettings boundedCongregation(const CongregationSettings& settings) {
    CongregationSettings bounded = settings;
    for (CongregationTime& time : bounded.times) {
        // Both values are clamped whatever the kind, so switching the kind later finds a valid
        // one.
        time.minutes = std::clamp(time.minutes, 0, maxCongregationMinutes);
        time.clock = std::clamp(time.clock, 0, lastMinuteOfDay);
    }
    bounded.remindMinutes = std::clamp(bounded.remindMinutes, 0, maxCongregationReminder);
    return bounded;
}

} // namespace orvanta
