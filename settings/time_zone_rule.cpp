#include "settings/time_zone_rule.h"

#include <cmath>
#include <stdexcept>

#include "settings/locale_text.h"
#include "settings/messages.h"
#include "settings/texts.h"

namespace orvanta {
namespace {

class RangeCheckError : public std::runtime_error {
public:
    RangeCheckError() : std::runtime_error("Range check error") {}
};

QChar charAt(const QString& text, qsizetype i) {
    if (i >= text.size()) {
        throw RangeCheckError();
    }
    return text.at(i);
}

}  // namespace

QString timeZoneFromLongitude(const QString& longitudeText, bool round, Messages& messages,
                              const QLocale& locale) {
    try {
        // A leading minus sign or decimal point is let through by testing the
        // second character too; the marks a right-to-left locale writes
        // before the minus are no characters of the number.
        const QString bare = withoutDirectionMarks(longitudeText);
        if (!charAt(bare, 0).isNumber() && !charAt(bare, 1).isNumber()) {
            return {};
        }
        const double x = parseNumber(longitudeText, locale) / 15;
        if (!round) {
            // A decimal number of hours, so that the calculation reads back
            // exactly what was written.
            return formatNumber(x, locale);
        }
        double h = std::trunc(x);
        if (h == 0) {
            h = 0.0;  // no "-0" for small western longitudes
        }
        // In the locale's digits, as every other number of the window, and
        // whole: the general form would write a far-off longitude's hours
        // with an exponent ("6.7e+306"), which is no whole number of hours.
        return localeNumberText(QString::number(h, 'f', 0), locale);
    } catch (const std::exception& e) {
        messages.show(texts::timeZoneError + QString::fromStdString(e.what()));
        return {};
    }
}

}  // namespace orvanta
