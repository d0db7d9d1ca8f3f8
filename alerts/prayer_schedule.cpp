#include "alerts/prayer_schedule.h"

#include "report/day_values.h"
#include "settings/calc_settings.h"
#include "calendar/hijri_date.h"
#include "calendar/zone_offset.h"
#include "settings/settings_view.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

// The moment of a time of `date` shown as `text` under `offsetHours`. The
// engine's hours run on past 24 (an Isha after midnight is 25.3): the text
// wraps into a day, so the day comes from the hours, rounded to the same
// minute as the text.
QDateTime momentOf(QDate date, double hours, const QString& text, double offsetHours) {
    const int days = static_cast<int>(std::floor((hours + 0.5 / 60) / 24));
    const int minuteOfDay = text.left(2).toInt() * 60 + text.mid(3, 2).toInt();
    const qint64 seconds =
        (static_cast<qint64>(days) * 1440 + minuteOfDay) * 60 - std::llround(offsetHours * 3600);
    return QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(seconds);
}

} // namespace

std::vector<PrayerEvent> PrayerSchedule::todays() const {
    std::vector<PrayerEvent> rows;
    for (const PrayerEvent& e : events) {
        if (e.date == today) {
            rows.push_back(e);
        }
    }
    return rows;
}

const PrayerEvent* PrayerSchedule::nextPrayer(const QDateTime& now) const {
    const PrayerEvent* next = nullptr;
    for (const PrayerEvent& e : events) {
        if (e.isPrayer() && e.exists() && e.at > now && (!next || e.at < next->at)) {
            next = &e;
        }
    }
    return next;
}

ScheduleCalculator::ScheduleCalculator(const SettingsView& settings, QLocale locale)
    : settings_(settings), locale_(std::move(locale)) {}

PrayerSchedule ScheduleCalculator::compute(const QDateTime& now) {
    const CalcSettings s = readCalcSettings(settings_, locale_);
    days_.setSettings(s);

    PrayerSchedule schedule;
    schedule.place = s.cityName.isEmpty() ? s.countryName : s.cityName;
    const QDateTime utc = now.toUTC();
    if (s.summerTime) {
        schedule.today = utc.toTimeZone(zoneFromText(s.zoneText)).date();
    } else {
        schedule.today = utc.addSecs(std::llround(s.timeZone * 3600)).date();
    }
    if (s.showHijri) {
        if (const std::optional<HijriDate> hijri = hijriDate(schedule.today, s.hijriCorrection)) {
            schedule.hijri = hijriText(*hijri);
        }
    }
    if (s.congregation.show) {
        schedule.congregationRemindMinutes = s.congregation.remindMinutes;
    }
    for (int dayOffset = -1; dayOffset <= 1; ++dayOffset) {
        const QDate date = schedule.today.addDays(dayOffset);
        // Each date with its own offset, as a timetable row has it.
        const PrayerDay day = days_.on(date);
        for (const Slot slot : scheduleSlots) {
            PrayerEvent e;
            e.slot = slot;
            e.name = slotName(slot);
            e.date = date;
            e.text = day.texts[slot];
            if (!e.text.isEmpty()) {
                e.at = momentOf(date, slotValue(day.hours, slot), e.text, day.timeZone);
            }
            const auto column = std::find(congregationSlots.begin(), congregationSlots.end(), slot);
            if (column != congregationSlots.end()) {
                const auto p = static_cast<std::size_t>(column - congregationSlots.begin());
                if (const std::optional<int> minute = day.congregationMinutes[p]) {
                    e.congregationText = day.congregationTexts[p];
                    e.congregationAt =
                        QDateTime(date, QTime(0, 0), Qt::UTC)
                            .addSecs(qint64(*minute) * 60 - std::llround(day.timeZone * 3600));
                }
            }
            schedule.events.push_back(std::move(e));
        }
    }
    return schedule;
}

} // namespace orvanta
