#include "calendar/hijri_date.h"

#include "calendar/calendar_texts.h"

#include <cmath>
#include <memory>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace orvanta {
namespace {

// Julian day number of 1970-01-01, ICU's epoch.
constexpr qint64 unixEpochJulianDay = 2440588;
constexpr double millisecondsPerDay = 86400000.0;

// Made once per thread: creating a calendar loads ICU's data, and a timetable
// asks for a date a row.
icu::Calendar* ummAlQura() {
    thread_local const std::unique_ptr<icu::Calendar> calendar = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Calendar> c(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(), icu::Locale("en@calendar=islamic-umalqura"), status));
        if (U_FAILURE(status)) {
            c.reset();
        }
        return c;
    }();
    return calendar.get();
}

// The civil day (days since 1970-01-01) on which a Hijri month begins. ICU
// finds a month's start from its tables at a fiftieth of the cost of the
// date of a civil day.
std::optional<qint64> monthStart(icu::Calendar& calendar, int year, int month) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.clear();
    calendar.set(UCAL_EXTENDED_YEAR, year);
    calendar.set(UCAL_MONTH, month - 1);
    calendar.set(UCAL_DATE, 1);
    const UDate start = calendar.getTime(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return static_cast<qint64>(std::floor(start / millisecondsPerDay + 0.5));
}

// The number of days of a Hijri month, 29 or 30; nothing when the calendar
// cannot tell.
std::optional<int> monthLength(int year, int month) {
    icu::Calendar* calendar = ummAlQura();
    if (calendar == nullptr) {
        return std::nullopt;
    }
    const std::optional<qint64> start = monthStart(*calendar, year, month);
    const std::optional<qint64> next =
        month == 12 ? monthStart(*calendar, year + 1, 1) : monthStart(*calendar, year, month + 1);
    if (!start || !next || *next - *start < 29 || *next - *start > 30) {
        return std::nullopt;
    }
    return static_cast<int>(*next - *start);
}

QString dayMonthYear(const HijriDate& date, const QStringList& months) {
    return QString::number(date.day) + QLatin1Char(' ') + months.value(date.month - 1) +
           QLatin1Char(' ') + QString::number(date.year);
}

} // namespace

std::optional<HijriDate> hijriDate(QDate date, int correction) {
    icu::Calendar* calendar = ummAlQura();
    if (!date.isValid() || calendar == nullptr) {
        return std::nullopt;
    }
    // Noon UTC of the civil day: the calendar's day runs from midnight UTC,
    // and noon keeps clear of either edge.
    const double days = static_cast<double>(date.toJulianDay() - unixEpochJulianDay + correction);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime((days + 0.5) * millisecondsPerDay, status);
    HijriDate hijri;
    hijri.year = calendar->get(UCAL_EXTENDED_YEAR, status);
    hijri.month = calendar->get(UCAL_MONTH, status) + 1;
    hijri.day = calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return hijri;
}

std::optional<HijriDate> HijriDays::on(QDate date) {
    if (date.isValid() && date == last_) {
        return lastHijri_;
    }
    if (lastHijri_ && monthLength_ > 0 && last_.isValid() && date == last_.addDays(1)) {
        if (lastHijri_->day < monthLength_) {
            ++lastHijri_->day;
        } else {
            lastHijri_->day = 1;
            lastHijri_->month = lastHijri_->month % 12 + 1;
            lastHijri_->year += lastHijri_->month == 1 ? 1 : 0;
            monthLength_ = monthLength(lastHijri_->year, lastHijri_->month).value_or(0);
        }
    } else {
        lastHijri_ = hijriDate(date, correction_);
        monthLength_ =
            lastHijri_ ? monthLength(lastHijri_->year, lastHijri_->month).value_or(0) : 0;
    }
    last_ = date;
    return lastHijri_;
}

bool inUmmAlQuraTable(const HijriDate& date) {
    return date.year >= ummAlQuraFirstYear && date.year <= ummAlQuraLastYear;
}

QString hijriText(const HijriDate& date) {
    return dayMonthYear(date, translatedTexts(texts::hijriMonths));
}

QString hijriTextArabic(const HijriDate& date) {
    return dayMonthYear(date, texts::hijriMonthsArabic);
}

QString hijriIsoText(const HijriDate& date) {
    // Written by hand in the common case: a century's data file forms one a day.
    if (date.year >= 0 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
        date.day >= 1 && date.day <= 30) {
        const auto digit = [](int d) { return QLatin1Char(static_cast<char>('0' + d)); };
        QString text(10, QLatin1Char('-'));
        text[0] = digit(date.year / 1000);
        text[1] = digit(date.year / 100 % 10);
        text[2] = digit(date.year / 10 % 10);
        text[3] = digit(date.year % 10);
        text[5] = digit(date.month / 10);
        text[6] = digit(date.month % 10);
        text[8] = digit(date.day / 10);
        text[9] = digit(date.day % 10);
        return text;
    }
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

} // namespace orvanta
