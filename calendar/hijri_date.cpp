#include "calendar/hijri_date.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

#include "calendar/calendar_texts.h"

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
            icu::TimeZone::getGMT()->clone(), icu::Locale("en@calendar=islamic-umalqura"),
            status));
        if (U_FAILURE(status)) {
            c.reset();
        }
        return c;
    }();
    return calendar.get();
}

QString dayMonthYear(const HijriDate& date, const QStringList& months) {
    return QString::number(date.day) + QLatin1Char(' ') + months.value(date.month - 1) +
           QLatin1Char(' ') + QString::number(date.year);
}

}  // namespace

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
    // Every month of either calendar (the table's and the arithmetic one
    // beyond it) has 29 or 30 days.
    if (lastHijri_ && last_.isValid() && date == last_.addDays(1) && lastHijri_->day < 29) {
        ++lastHijri_->day;
    } else {
        lastHijri_ = hijriDate(date, correction_);
    }
    last_ = date;
    return lastHijri_;
}

bool inUmmAlQuraTable(const HijriDate& date) {
    return date.year >= ummAlQuraFirstYear && date.year <= ummAlQuraLastYear;
}

QString hijriText(const HijriDate& date) {
    return dayMonthYear(date, texts::hijriMonths);
}

QString hijriTextArabic(const HijriDate& date) {
    return dayMonthYear(date, texts::hijriMonthsArabic);
}

QString hijriIsoText(const HijriDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

}  // namespace orvanta
