#include "settings/locale_text.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

namespace orvanta {
namespace {

QLocale withNumberOptions(const QLocale& locale, QLocale::NumberOptions options) {
    QLocale l(locale);
    l.setNumberOptions(options);
    return l;
}

// Qt's long and short formats may carry a time-zone designation ("t"); it is
// dropped together with the blank before it and brackets around it (fa_IR's
// "H:mm:ss (t)" would otherwise leave "()" behind every time).
QString withoutTimeZone(QString format) {
    static const QRegularExpression zone(QStringLiteral("\\s*(\\(\\s*t+\\s*\\)|\\bt+\\b)"));
    format.remove(zone);
    return format.trimmed();
}

// The plain texts that nearly every reading meets ("29.0825", "-5", "3"),
// read without Qt's general reader, which takes a microsecond or more a
// number: a timetable reads three a day. Only where the locale writes ASCII
// digits and "-", and only for an optional minus, digits and at most one
// decimal separator with digits on both sides; anything else is Qt's. Both
// readers round correctly, so a value read either way is the same.
bool plainDigits(const QString& text, qsizetype from, qsizetype to) {
    if (from >= to) {
        return false;
    }
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

bool writesAsciiDigits(const QLocale& locale) {
    return locale.zeroDigit() == QLatin1String("0") && locale.negativeSign() == QLatin1String("-");
}

std::optional<double> plainDecimal(const QString& text, const QLocale& locale) {
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const QString point = locale.decimalPoint();
    const qsizetype at = point.size() == 1 ? text.indexOf(point.front(), start) : -1;
    const qsizetype end = at < 0 ? text.size() : at;
    if (!plainDigits(text, start, end) ||
        (at >= 0 && !plainDigits(text, at + 1, text.size())) || !writesAsciiDigits(locale)) {
        return std::nullopt;
    }
    std::string ascii = text.toStdString();
    if (at >= 0) {
        ascii[static_cast<std::size_t>(at)] = '.';
    }
    double value = 0;
    const auto [end_, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end_ != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Qt writes these marks (formatNumber of -73.9 under ar_EG or he_IL) but its
// own reader then refuses the text, so a western longitude copied from the
// city grid could not be calculated.
QString withoutDirectionMarks(QString text) {
    text.remove(QChar(0x061C));  // Arabic letter mark
    text.remove(QChar(0x200E));  // left-to-right mark
    text.remove(QChar(0x200F));  // right-to-left mark
    return text;
}

double parseNumber(const QString& text, const QLocale& locale) {
    if (const std::optional<double> plain = plainDecimal(text, locale)) {
        return *plain;
    }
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
    // The day count is read again before every row of a timetable.
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (plainDigits(text, start, text.size()) && writesAsciiDigits(locale)) {
        const std::string ascii = text.toStdString();
        int value = 0;
        const auto [end, error] =
            std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        if (error == std::errc() && end == ascii.data() + ascii.size()) {
            return value;
        }
        return std::nullopt;  // beyond 32 bits
    }
    bool ok = false;
    const int value = withNumberOptions(locale, QLocale::RejectGroupSeparator).toInt(withoutDirectionMarks(text), &ok);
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

QString printableText(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n') || (u >= 0x7F && u <= 0x9F)) {
            c = QChar(QChar::ReplacementCharacter);
        }
    }
    return text;
}

QString spanFormat(const QLocale& locale) {
    const QString clock = longTimeFormat(locale);
    QString format;
    format.reserve(clock.size());
    bool quoted = false;
    for (qsizetype i = 0; i < clock.size(); ++i) {
        const QChar c = clock[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            format += c;
        } else if (quoted) {
            format += c;
        } else if (c == QLatin1Char('h')) {
            format += QLatin1Char('H');
        } else if (c == QLatin1Char('A') || c == QLatin1Char('a')) {
            // "AP", "ap", "A", "a": the half of the day, which a length has not.
            if (i + 1 < clock.size() && clock[i + 1].toUpper() == QLatin1Char('P')) {
                ++i;
            }
        } else {
            format += c;
        }
    }
    return format.simplified();
}

QString longTimeText(QTime time, const QLocale& locale) {
    return locale.toString(time, longTimeFormat(locale));
}

}  // namespace orvanta
