#pragma once

#include <QLocale>
#include <QString>

namespace orvanta {

// The digits people read: the language's own, or 0-9 whatever the language.
enum class Digits { Own, Latin };
// The clock of the times of day people read.
enum class Clock { Hours24, Hours12 };

// How the digits and the times of day of what people read are written: the
// one step between the texts the program forms (the user's locale's dates and
// numbers, the times' "HH:MM") and what the report, the windows, the tray and
// the notifications show. What programs read (CSV, JSON) never passes
// through it, so it keeps 0-9 and the 24-hour clock.
class TextForm {
public:
    // Every text as formed: the program as it always wrote.
    TextForm() = default;
    // `language` is the locale of the language in use: its digits, its AM/PM
    // and where it puts them. English with its own digits on the 24-hour
    // clock is the program as it always wrote.
    TextForm(const QLocale& language, Digits digits, Clock clock);

    bool leavesTextsAsFormed() const { return asFormed_; }
    bool twelveHour() const { return twelveHour_; }

    // Every decimal digit of `text` in the chosen digits; with 0-9 the
    // Arabic decimal and group separators become "." and ",".
    QString digits(QString text) const;
    // A time of day the way the engine writes it ("05:11") on the chosen
    // clock, in the chosen digits ("5:11 AM", "٥:١١ ص"); any other text
    // (empty for a day without the time, a time already shown) gets the
    // digits alone.
    QString time(const QString& text) const;
    // A clock minute (0 to 1439) as time() shows its "HH:MM".
    QString time(int minuteOfDay) const;
    // With 12 hours, a clock minute with its seconds ("11:23:00 PM"), for
    // the times the report writes in the long form.
    QString longTime(int minuteOfDay) const;

private:
    QString twelveHourText(int minuteOfDay, bool seconds) const;

    bool asFormed_ = true;
    bool convertDigits_ = false;
    QChar zero_ = QLatin1Char('0');
    bool twelveHour_ = false;
    QString am_;
    QString pm_;
    // The language writes AM/PM before the hour (its own 12-hour form says).
    bool markFirst_ = false;
};

// The form of the moment: the windows set it with the language
// (applyDisplay), a command-line run for its text output.
const TextForm& textForm();
void setTextForm(const TextForm& form);
// Changes with every setTextForm: texts shown under one form and kept for
// later are good while it stays the same.
int textFormGeneration();

} // namespace orvanta
