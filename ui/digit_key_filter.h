#pragma once

#include <QObject>

class QLineEdit;

namespace orvanta {

// Makes an edit refuse typed keys other than digits, like a number-only edit
// on Windows. Only the keyboard is filtered: text that the program sets or the
// user pastes goes in unchanged, and the calculation reports what it cannot read.
void acceptTypedDigitsOnly(QLineEdit* edit);

class DigitKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvanta
