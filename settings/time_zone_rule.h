#pragma once

#include <QLocale>
#include <QString>

namespace orvanta {

class Messages;

// The time zone of a longitude text: 15 degrees per hour, truncated toward
// zero to whole hours when `round` is set, else the decimal number of hours.
// Shows its own error message and then returns the empty text; a text whose
// first two characters are no number characters gives "" without a message.
QString timeZoneFromLongitude(const QString& longitudeText, bool round, Messages& messages,
                              const QLocale& locale = QLocale());

}  // namespace orvanta
