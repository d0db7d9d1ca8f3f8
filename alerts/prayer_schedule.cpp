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

// The moment `minutes` after the start of `date` under `offsetHours`; the
// minutes may run on past the day (1445 is 00:05 of the next).
QDateTime momentOf(QDate date, qint64 minutes, double offsetHours) {
    return QDateTime(date, QTime(0, 0), Qt::UTC)
        .addSecs(minutes * 60 - std::llround(offsetHours * 3600));
}

// The moment of a time of `date` shown as `text` under `offsetHours`. The
// engine's hours run on past 24 (an Isha after midnight is 25.3): the text
// wraps into a day, so the day comes from the hours, rounded to the same
// minute as the text.
QDateTime momentOf(QDate date, double hours, const QString& text, double offsetHours) {
    const int days = static_cast<int>(std::floor((hours + 0.5 / 60) / 24));
    const int minuteOfDay = text.left(2).toInt() * 60 + text.mid(3, 2).toInt();
    return momentOf(date, static_cast<qint64>(days) * 1440 + minuteOfDay, offsetHours);
}

// The day's two fast marks, after its events. Imsak is whole minutes before
// Fajr's minute, so its moment is Fajr's moved back by them.
void addFastMarks(PrayerSchedule& schedule, const PrayerDay& day, const CalcSettings& s) {
    const std::optional<HijriDate> hijri = hijriDate(day.date, s.hijriCorrection);
    constexpr int ramadan = 9;
    const bool inRamadan = hijri && hijri->month == ramadan;
    const std::size_t first = schedule.events.size() - scheduleSlots.size();
    const PrayerEvent& fajr = schedule.events[first];
    static_assert(scheduleSlots[0] == FajrSlot && scheduleSlots[4] == MaghribSlot);
    const PrayerEvent& maghrib = schedule.events[first + 4];
    if (fajr.exists()) {
        FastMark suhur{FastMark::SuhurEnds, day.date, fajr.text, fajr.at, inRamadan};
        if (s.showImsak) {
            suhur.text = day.imsak;
            suhur.at = fajr.at.addSecs(-60 * qint64(s.imsakMinutes));
        }
        schedule.fasts.push_back(std::move(suhur));
    }
    if (maghrib.exists()) {
        schedule.fasts.push_back({FastMark::Iftar, day.date, maghrib.text, maghrib.at, inRamadan});
    }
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

const PrayerEvent* PrayerSchedule::latestBegun(const QDateTime& now) const {
    const PrayerEvent* latest = nullptr;
    for (const PrayerEvent& e : events) {
        if (e.exists() && e.at <= now && (!latest || e.at > latest->at)) {
            latest = &e;
        }
    }
    return latest;
}

const PrayerEvent* PrayerSchedule::currentPrayer(const QDateTime& now) const {
    // Sunrise takes part as the end of Fajr's time.
    const PrayerEvent* latest = latestBegun(now);
    return latest && latest->isPrayer() ? latest : nullptr;
}

const FastMark* PrayerSchedule::ramadanMark(const QDateTime& now) const {
    const auto next =
        std::find_if(fasts.begin(), fasts.end(), [&now](const FastMark& m) { return m.at > now; });
    return next != fasts.end() && next->ramadan ? &*next : nullptr;
}

const FastMark* PrayerSchedule::todaysImsak() const {
    if (!imsak) {
        return nullptr;
    }
    const auto found = std::find_if(fasts.begin(), fasts.end(), [this](const FastMark& m) {
        return m.kind == FastMark::SuhurEnds && m.date == today;
    });
    return found != fasts.end() ? &*found : nullptr;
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
    schedule.imsak = s.showImsak;
    schedule.congregation = s.congregation.show;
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
                    e.congregationAt = momentOf(date, qint64(*minute), day.timeZone);
                }
            }
            schedule.events.push_back(std::move(e));
        }
        addFastMarks(schedule, day, s);
    }
    std::stable_sort(schedule.fasts.begin(), schedule.fasts.end(),
                     [](const FastMark& a, const FastMark& b) { return a.at < b.at; });
    return schedule;
}

} // namespace orvanta
