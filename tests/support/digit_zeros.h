#pragma once

#include <QChar>
#include <QList>
#include <QString>

namespace orvanta::testing {

// The zero of every digit of a text, once each: one entry where the text
// writes its digits in one form.
inline QList<char16_t> digitZeros(const QString& text) {
    QList<char16_t> zeros;
    for (const QChar c : text) {
        if (c.isDigit() && !zeros.contains(c.unicode() - c.digitValue())) {
            zeros << c.unicode() - c.digitValue();
        }
    }
    return zeros;
}

} // namespace orvanta::testing
