#include "report/timetable_day.h"

#include "engine/prayer_calculator.h"
#include "report/day_values.h"
#include "report/named_times.h"
#include "report/report_texts.h"

#include <algorithm>

namespace orvanta {

const std::array<std::size_t, timetableTimeCount> timetableSlots{
    NauticalTwilightSlot, CivilTwilightSlot, FajrSlot, SunriseSlot, DhuhrSlot, AsrSlot,
    SunsetSlot,           MaghribSlot,       IshaSlot};

bool TimetableDay::missesATime() const {
    return !hasMidnight() ||
           std::any_of(times.begin(), times.end(), [](const QString& t) { return t.isEmpty(); });
}

QStringList timetableColumnNames() {
    QStringList names;
    for (std::size_t slot : timetableSlots) {
        names << slotName(slot);
    }
    names << texts::midnight;
    return names;
}

} // namespace orvanta
