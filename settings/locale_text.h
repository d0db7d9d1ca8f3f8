#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>
#include <stdexcept>

namespace orvanta {

// A text that is not a number in the user's locale. The message names the text.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a decimal number with the locale's separator. Group separators are
// refused: a German locale would otherwise read "29.082" as 29082, a wrong
// place with no message. "inf", "nan" and numbers too large for a double are
// refused too. Throws ConversionError ("'x' is not a valid floating point
// value").
double parseNumber(const QString& text, const QLocale& locale = QLocale());

// The text with the directional marks removed that right-to-left locales
// write before a minus sign (U+061C, U+200E, U+200F). Every look at a number
// text in the user's form (its first characters, its sign) goes through this,
// as parseNumber does.
QString withoutDirectionMarks(QString text);

// A 32-bit signed integer, or nothing when the text is not one.
std::optional<int> parseInteger(const QString& text, const QLocale& locale = QLocale());

// The general number form: up to 15 significant digits, no trailing zeros,
// the locale's decimal separator, no group separator (3.0 -> "3").
QString formatNumber(double value, const QLocale& locale = QLocale());

// A number the program writes by itself (a start value such as "29.0825"),
// given in "." form, in the locale's form with the same decimals
// ("29,0825" under de_DE), so that parseNumber reads it back.
QString localeNumberText(const QString& pointForm, const QLocale& locale = QLocale());

// The locale's short date, always with a four-digit year: a timetable can run
// for decades.
QString shortDateFormat(const QLocale& locale = QLocale());
QString shortDateText(QDate date, const QLocale& locale = QLocale());

// The text with every C0 and C1 control character other than tab and line
// feed (and DEL) replaced by U+FFFD, so that a city name cannot move the
// cursor, ring the bell or recolour the terminal it is printed on, nor reach
// a spreadsheet as an escape sequence.
QString printableText(QString text);

// The locale's long time (hours, minutes, seconds) without the time-zone
// designation: these are times of day and spans, not instants.
QString longTimeFormat(const QLocale& locale = QLocale());
QString longTimeText(QTime time, const QLocale& locale = QLocale());
// The form of a length of time (the night, its third): the long time form
// with its hours on the 24-hour clock and without AM/PM, which a length does
// not have; in the locale's own digits and separators. Where the long form
// is a 24-hour one already, it is that form.
QString spanFormat(const QLocale& locale = QLocale());

}  // namespace orvanta
