#pragma once

#include "settings/texts.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace orvanta {

// What the settings window knows when it decides on the zone hint.
struct ZoneHintInput {
    // The place last chosen from the city grid, and its IANA zone; the zone
    // is empty when the place came without one.
    QString city;
    QString zone;
    bool summerTime = false;
    // The time zone edit as it reads now, in the locale's number form.
    QString timeZoneText;
    // The main window's date.
    QDate date;
};

// The line that tells a user who left "Summer Time" off that the place's
// clocks show another offset than the time zone edit holds, or the empty
// text when there is nothing to say: no zone, Summer Time ticked, no date, a
// zone this computer does not know, or the edit agreeing with the zone's
// offset on that date. An edit that reads as no number does not agree.
// `form` is the line with its four places (city, offset, date, zone): the
// window's by default, which names its tick; the command line names its option.
QString zoneHintText(const ZoneHintInput& input, const QLocale& locale = QLocale(),
                     const QString& form = texts::zoneHint);

// An offset in hours east as the hint writes it: "UTC+1", "UTC-5",
// "UTC+5:30", "UTC+0".
QString utcOffsetText(double hours);

} // namespace orvanta
