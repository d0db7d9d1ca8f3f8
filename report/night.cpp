#include "report/night.h"

#include <QTime>

#include "settings/locale_text.h"

namespace orvanta {
namespace {

constexpr int minutesPerDay = 24 * 60;

// The texts are the engine's own "HH:MM" forms; read by hand, since a
// timetable reads four of them per day and QTime's format parser is slow.
int minutesOf(const QString& hourMinuteText) {
    const auto digit = [&](qsizetype i) {
        const char16_t c = hourMinuteText.at(i).unicode();
        return c >= u'0' && c <= u'9' ? c - u'0' : -1;
    };
    if (hourMinuteText.size() == 5 && hourMinuteText.at(2) == QLatin1Char(':')) {
        const int h1 = digit(0), h2 = digit(1), m1 = digit(3), m2 = digit(4);
        const int hours = h1 * 10 + h2;
        const int minutes = m1 * 10 + m2;
        if (h1 >= 0 && h2 >= 0 && m1 >= 0 && m2 >= 0 && hours < 24 && minutes < 60) {
            return hours * 60 + minutes;
        }
    }
    throw ConversionError(
        QStringLiteral("'%1' is not a valid time").arg(hourMinuteText).toStdString());
}

}  // namespace

Night nightFrom(const QString& sunsetText, const QString& nauticalTwilightText) {
    const int sunset = minutesOf(sunsetText);
    const int night = (minutesPerDay - 1 - sunset) + minutesOf(nauticalTwilightText);
    const int half = night / 2;
    const int third = night / 3;
    return {half, third, 2 * half, sunset + half + 1, sunset + third, sunset + 2 * third};
}

Dhuha dhuhaFrom(const QString& sunriseText, const QString& dhuhrText) {
    return {minutesOf(sunriseText) + 15, minutesOf(dhuhrText) - 15};
}

QString clockText(int minutes, const QLocale& locale) {
    return clockText(minutes, locale, longTimeFormat(locale));
}

QString clockText(int minutes, const QLocale& locale, const QString& longTimeFormat) {
    const int m = ((minutes % minutesPerDay) + minutesPerDay) % minutesPerDay;
    return locale.toString(QTime(m / 60, m % 60), longTimeFormat);
}

}  // namespace orvanta
