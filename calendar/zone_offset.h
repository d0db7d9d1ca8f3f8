#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>
#include <stdexcept>

namespace orvanta {

// A zone text that names no time zone this computer knows, the empty text
// included. The message is for the user as it is and names the text.
class UnknownZoneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The zone a text names: the computer's own zone, any id of the computer's
// time-zone database (IANA ids such as "Europe/Oslo", and "Etc/UTC", "GMT",
// "EST5EDT", "Etc/GMT-3" too) or a UTC offset id ("UTC+05:30"), read
// regardless of case and of blanks around it. Throws UnknownZoneError.
QTimeZone zoneFromText(const QString& text);

// Every id zoneFromText takes by its exact name, sorted: Qt's list of zones
// and each zone file of the computer's time-zone database.
QStringList knownZoneIds();

// The zone's offset from UTC on a date, in hours east: the offset the clocks
// show at noon of that date, so that a change at night counts from its own
// day on. When the clocks skip noon (Apia left out 30 December 2011) it is the
// offset they show after the jump; when they show noon twice, the offset of
// the first noon.
double offsetAtLocalNoon(const QTimeZone& zone, QDate date);

// offsetAtLocalNoon of a zone text, for a run of dates: the zone is looked up
// once per text, and an offset is reused for the following dates until a
// change of the zone's comes near their noon. A timetable of a century thus
// asks the zone about twice a year rather than every day.
class ZoneOffsets {
public:
    // Throws UnknownZoneError.
    double offsetOn(const QString& zoneText, QDate date);

private:
    QString text_;
    QTimeZone zone_;
    bool looked_ = false; // zone_ is what text_ names
    // offset_ holds from from_ to until_; both invalid when nothing is kept.
    QDate from_;
    QDate until_;
    double offset_ = 0.0;
};

} // namespace orvanta
