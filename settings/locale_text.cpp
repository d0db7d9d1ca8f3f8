#include "settings/locale_text.h"

#include <QRegularExpression>

namespace orvanta {
namespace {

QLocale withNumberOptions(const QLocale& locale, QLocale::NumberOptions options) {
    QLocale l(locale);
    l.setNumberOptions(options);
    return l;
}

// Qt's long and short formats may carry a time-zone designation ("t"); it is
// dropped together with the blank before it.
QString withoutTimeZone(QString format) {
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    format.remove(zone);
    return format.trimmed();
}

}  // namespace

double parseNumber(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value =
        withNumberOptions(locale, QLocale::RejectGroupSeparator).toDouble(text, &ok);
    if (!ok) {
        throw ConversionError(
            QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    }
    return value;
}

std::optional<int> parseInteger(const QString& text, const QLocale& locale) {
    bool ok = false;
    const int value = withNumberOptions(locale, QLocale::RejectGroupSeparator).toInt(text, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

QString formatNumber(double value, const QLocale& locale) {
    return withNumberOptions(locale, QLocale::OmitGroupSeparator)
        .toString(value, 'g', 15);
}

QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Widen a two-digit year ("yy") to four digits; "yyyy" stays as it is.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

QString shortDateText(QDate date, const QLocale& locale) {
    return locale.toString(date, shortDateFormat(locale));
}

QString longTimeFormat(const QLocale& locale) {
    return withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

QString longTimeText(QTime time, const QLocale& locale) {
    return locale.toString(time, longTimeFormat(locale));
}

}  // namespace orvanta
