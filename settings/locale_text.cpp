#include "settings/locale_text.h"

#include <QRegularExpression>
#include <cmath>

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

// The directional marks that right-to-left locales put before a minus sign.
// Qt writes them (formatNumber of -73.9 under ar_EG or he_IL) but its own
// reader then refuses the text, so a western longitude copied from the city
// grid could not be calculated.
QString withoutDirectionMarks(QString text) {
    text.remove(QChar(0x061C));  // Arabic letter mark
    text.remove(QChar(0x200E));  // left-to-right mark
    text.remove(QChar(0x200F));  // right-to-left mark
    return text;
}

}  // namespace

double parseNumber(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = withNumberOptions(locale, QLocale::RejectGroupSeparator)
                             .toDouble(withoutDirectionMarks(text), &ok);
    // Qt reads "inf" and "nan" as numbers; no setting means either, and the
    // engine would turn them into garbage times.
    if (!ok || !std::isfinite(value)) {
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

QString localeNumberText(const QString& pointForm, const QLocale& locale) {
    const qsizetype point = pointForm.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(pointForm.size() - point - 1);
    return withNumberOptions(locale, QLocale::OmitGroupSeparator)
        .toString(QLocale::c().toDouble(pointForm), 'f', decimals);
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
