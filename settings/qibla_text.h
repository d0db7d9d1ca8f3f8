#pragma once

#include "engine/qibla.h"

#include <QLocale>
#include <QString>

namespace orvanta {

// Reads the two coordinates as the calculation reads them and gives their
// Qibla. Throws ConversionError for a text that is no number and RangeError
// for a coordinate off the Earth, with the calculation's messages.
Qibla readQibla(const QString& latitudeText, const QString& longitudeText,
                const QLocale& locale = QLocale());

// "Qibla 58.5° from north, 10,306 km" in the locale's number forms, or the
// line for the Kaaba or its antipode.
QString qiblaText(const Qibla& qibla, const QLocale& locale = QLocale());

// The settings window's line: empty while a coordinate cannot be read.
QString qiblaLine(const QString& latitudeText, const QString& longitudeText,
                  const QLocale& locale = QLocale());

} // namespace orvanta
