/*
 * Turns a prayer schedule and one moment into the texts and row states of the "Today" window.
 * glanceAt asks the schedule for the current prayer, the next one, the Ramadan mark and the day's
 * times, and countdownText words the time left. The filled glance then goes through shown, which
 * puts its times and digits into the form textForm() has at that moment.
 */
#include "alerts/today_glance.h"

#include "alerts/alert_texts.h"
#include "alerts/prayer_alerts.h"
#include "i18n/text_form.h"
#include "report/report_texts.h"

#include <algorithm>

namespace orvanta {

QString countdownText(const QDateTime& now, const QDateTime& at) {
    const qint64 ms = std::max<qint64>(0, now.msecsTo(at));
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // Both branches round up, so zero shows only once the time has come. With 600001 ms left the
    // minutes branch gives 11, "0:11"; at 600000 ms this branch takes over with "0:10:00".
    if (ms <= countdownSecondsFrom * 1000) {
        const qint64 seconds = (ms + 999) / 1000;
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(two(seconds / 60 % 60), two(seconds % 60));
    }
    const qint64 minutes = (ms + 59999) / 60000;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(two(minutes % 60));
}

TodayGlance glanceAt(const PrayerSchedule& schedule, const QDateTime& now) {
    TodayGlance g;
    g.place = schedule.place;
    g.hijri = schedule.hijri;
    g.congregation = schedule.congregation;

    const PrayerEvent* current = schedule.currentPrayer(now);
    if (current) {
        g.current = texts::todayNow.arg(current->name);
    } else {
        // Sunrise ended Fajr's time; where the days have no times (far north
        // in summer) nothing may have begun at all.
        const PrayerEvent* latest = schedule.latestBegun(now);
        const bool afterSunrise = latest && latest->slot == SunriseSlot;
        g.current = afterSunrise ? texts::todayAfterSunrise : texts::todayNoPrayerNow;
    }

    if (const PrayerEvent* next = schedule.nextPrayer(now)) {
        // Converted here because shown() leaves this line as it is.
        g.next = textForm().digits(texts::todayNext.arg(next->name, textForm().time(next->text)));
        g.countdown = countdownText(now, next->at);
    } else {
        g.next = texts::trayNoNextPrayer;
    }

    if (const FastMark* fast = schedule.ramadanMark(now)) {
        g.ramadan = alerts::fastLine(*fast, countdownText(now, fast->at));
    }

    // The setting alone decides whether the row is there: a day without an Imsak keeps it, with
    // noTime and the default state Coming.
    if (schedule.imsak) {
        const FastMark* imsak = schedule.todaysImsak();
        TodayGlance::Row row;
        row.name = texts::imsak;
        row.time = imsak ? imsak->text : texts::noTime;
        if (imsak && imsak->at <= now) {
            row.state = TodayGlance::State::Passed;
        }
        g.rows.push_back(std::move(row));
    }
    for (const PrayerEvent& e : schedule.todays()) {
        TodayGlance::Row row;
        row.name = e.name;
        row.time = e.exists() ? e.text : texts::noTime;
        row.congregation = e.congregationText;
        // The slot alone would also mark today's row when the current prayer belongs to another
        // date. This test comes before the one for Passed, since a current prayer has begun too.
        if (current && e.date == current->date && e.slot == current->slot) {
            row.state = TodayGlance::State::Current;
        } else if (e.exists() && e.at <= now) {
            row.state = TodayGlance::State::Passed;
        }
        g.rows.push_back(std::move(row));
    }
    return shown(std::move(g));
}

TodayGlance shown(TodayGlance g) {
    const TextForm& form = textForm();
    if (form.leavesTextsAsFormed()) {
        return g;
    }
    for (TodayGlance::Row& row : g.rows) {
        row.time = form.time(row.time);
        row.congregation = form.time(row.congregation);
    }
    g.hijri = form.digits(g.hijri);
    g.countdown = form.digits(g.countdown);
    g.ramadan = form.digits(g.ramadan);
    return g;
}

} // namespace orvanta
