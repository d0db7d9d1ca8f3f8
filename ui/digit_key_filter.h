#pragma once

#include <QObject>

class QLineEdit;

namespace orvanta {

// Only the keyboard is filtered: text that the program sets or the user pastes
// goes in unchanged, and the calculation reports what it cannot read.
// Shortcuts (Ctrl+V ...) and control keys such as Backspace always pass.

// Typed keys other than digits are refused, like a number-only edit on
// Windows: the day count.
void acceptTypedDigitsOnly(QLineEdit* edit);

// Typed keys other than those of a decimal number are refused: digits (ASCII
// or the locale's own), the locale's decimal separator and ".", and a minus
// sign where it starts the number. The locale is the default one at each key.
void acceptTypedNumbersOnly(QLineEdit* edit);

class TypedKeyFilter : public QObject {
    Q_OBJECT
public:
    enum class Accepts { Digits, Numbers };
    TypedKeyFilter(QLineEdit* edit, Accepts accepts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accepts(QChar c, qsizetype position, const QString& after) const;

    QLineEdit* edit_;
    Accepts accepts_;
};

}  // namespace orvanta
