/*
 * Formats sample dates, times and a number in both the system locale and the locale of its name,
 * and returns the named one only if all the strings match.
 */
#include "cli/user_locale.h"

#include "settings/locale_text.h"

#include <QDate>
#include <QStringList>
#include <QTime>

namespace orvanta {

QLocale userLocale() {
    const QLocale system = QLocale::system();
    const QLocale named(system.name());
    const auto forms = [](const QLocale& l) {
        // December 31 exposes day and month order; 01:02:03 exposes zero padding, and 23:59:58 a
        // 12-hour clock.
        const QDate date(2024, 12, 31);
        return QStringList{
            l.toString(date, shortDateFormat(l)),
            l.toString(date, QStringLiteral("dddd MMMM yyyy")),
            l.toString(QTime(1, 2, 3), longTimeFormat(l)),
            l.toString(QTime(23, 59, 58), longTimeFormat(l)),
            formatNumber(-1234.5678, l),
            l.decimalPoint(),
            l.groupSeparator(),
            l.zeroDigit(),
            l.negativeSign(),
            l.positiveSign(),
            l.exponential(),
        };
    };
    return forms(named) == forms(system) ? named : system;
}

} // namespace orvanta
