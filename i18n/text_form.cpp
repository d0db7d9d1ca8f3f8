/*
 * Rewrites digits and times of day into the form people read. The constructor settles the digits,
 * the clock and the AM/PM marks from a locale; the time functions then build a text with the
 * digits 0-9 and pass it through digits() as the last step. One form and a counter of its changes
 * are shared by the whole process, with no lock around them.
 */
#include "i18n/text_form.h"

namespace orvanta {

namespace {

TextForm& current() {
    static TextForm form;
    return form;
}

int& generation() {
    static int g = 0;
    return g;
}

// Whether the locale's own short time puts AM/PM before the hour (Korean,
// Chinese). A locale on the 24-hour clock has none; there it follows the time.
bool writesMarkFirst(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : format) {
        // Quoted parts of a format are literal text, so their letters do not count. A doubled
        // quote flips the flag twice and changes nothing.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && (c == QLatin1Char('h') || c == QLatin1Char('H'))) {
            // The first unquoted letter of either kind decides: "h:mm AP" gives false, "AP h:mm"
            // true.
            return false;
        } else if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A'))) {
            return true;
        }
    }
    return false;
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

TextForm::TextForm(const QLocale& language, Digits digits, Clock clock) {
    const QString zero = language.zeroDigit();
    // English is the language the program was written in: its own digits are
    // those the user's locale forms, as they always were.
    convertDigits_ = digits == Digits::Latin || language.language() != QLocale::English;
    // digits() works on single QChars, so a zero that needs a surrogate pair falls back to 0-9.
    zero_ = digits == Digits::Own && zero.size() == 1 ? zero.front() : QLatin1Char('0');
    twelveHour_ = clock == Clock::Hours12;
    asFormed_ = !convertDigits_ && !twelveHour_;
    am_ = language.amText();
    pm_ = language.pmText();
    markFirst_ = writesMarkFirst(language);
}

QString TextForm::digits(QString text) const {
    if (!convertDigits_) {
        return text;
    }
    // Also true for a language whose own digits are 0-9, so its texts lose the Arabic separators
    // too.
    const bool latin = zero_ == QLatin1Char('0');
    for (QChar& c : text) {
        if (c.isDigit()) {
            // Unicode keeps the ten digits of a script in a row: with the zero at U+0660, "7"
            // becomes U+0667. Digits already in the chosen script stay as they are.
            c = QChar(zero_.unicode() + c.digitValue());
        } else if (latin && c.unicode() == 0x066B) { // Arabic decimal separator
            c = QLatin1Char('.');
        } else if (latin && c.unicode() == 0x066C) { // Arabic thousands separator
            c = QLatin1Char(',');
        }
    }
    return text;
}

QString TextForm::time(const QString& text) const {
    if (!twelveHour_) {
        return digits(text);
    }
    const auto digit = [&text](qsizetype i) {
        return text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    };
    // The size is tested first because at() must not be called past the end.
    if (text.size() == 5 && digit(0) && digit(1) && text.at(2) == QLatin1Char(':') && digit(3) &&
        digit(4)) {
        const int hours = text.left(2).toInt();
        const int minutes = text.mid(3).toInt();
        // "17:11" becomes minute 1031 and is shown as 5:11 with the PM mark; "24:00" is no time of
        // day and only gets its digits changed.
        if (hours < 24 && minutes < 60) {
            return time(hours * 60 + minutes);
        }
    }
    return digits(text);
}

QString TextForm::time(int minuteOfDay) const {
    if (twelveHour_) {
        return twelveHourText(minuteOfDay, false);
    }
    return digits(twoDigits(minuteOfDay / 60) + QLatin1Char(':') + twoDigits(minuteOfDay % 60));
}

QString TextForm::longTime(int minuteOfDay) const {
    // Uses the 12-hour form whatever clock was chosen, so callers must check twelveHour() first.
    return twelveHourText(minuteOfDay, true);
}

QString TextForm::twelveHourText(int minuteOfDay, bool seconds) const {
    const int hours = minuteOfDay / 60;
    // Hours 0 and 12 both read 12, and the mark tells them apart: minute 0 is 12:00 AM, minute 720
    // is 12:00 PM.
    const int hour12 = hours % 12 == 0 ? 12 : hours % 12;
    QString clock = QString::number(hour12) + QLatin1Char(':') + twoDigits(minuteOfDay % 60);
    if (seconds) {
        clock += QStringLiteral(":00");
    }
    const QString& mark = hours < 12 ? am_ : pm_;
    if (mark.isEmpty()) {
        return digits(clock);
    }
    return digits(markFirst_ ? mark + QLatin1Char(' ') + clock : clock + QLatin1Char(' ') + mark);
}

const TextForm& textForm() {
    return current();
}

void setTextForm(const TextForm& form) {
    // Assigned in place, so a reference obtained earlier from textForm() shows the new form.
    current() = form;
    ++generation();
}

int textFormGeneration() {
    return generation();
}

} // namespace orvanta
