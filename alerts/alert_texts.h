#pragma once

#include "i18n/tr_text.h"

#include <QString>

// The tray's tool tip, announcements and reminders, in one place.
namespace orvanta::texts {

// The tray's tool tip and announcements.
// %1 the prayer, %2 its time, %3 the time left ("1 h 12 min").
inline constexpr TrText trayNext = ORVANTA_TR("Alerts", "Next: %1 %2, in %3");
inline constexpr TrText trayHoursMinutesLeft = ORVANTA_TR("Alerts", "%1 h %2 min");
inline constexpr TrText trayHoursLeft = ORVANTA_TR("Alerts", "%1 h");
inline constexpr TrText trayMinutesLeft = ORVANTA_TR("Alerts", "%1 min");
// Where neither this day nor the next has a prayer time left.
inline constexpr TrText trayNoNextPrayer = ORVANTA_TR("Alerts", "No prayer time in the coming day");
// %1 why, as reading the settings said it.
inline constexpr TrText trayCannotCompute =
    ORVANTA_TR("Alerts", "The prayer times cannot be computed with the current settings.\n%1");
// The summary of an announcement: %1 the prayer, %2 its time.
inline const QString announcementSummary = QStringLiteral("%1 %2");
// "Show Hijri Date": %1 the day ("1 Ramadan 1447"), %2 the tool tip's line.
inline const QString trayWithHijri = QStringLiteral("%1\n%2");

// Friday's Dhuhr in the tray's announcements and reminders.
inline constexpr TrText jumuahName = ORVANTA_TR("Alerts", "Jumu'ah");
// A reminder before a prayer: %1 the prayer, %2 the minutes, %3 its time.
// The reminders with a count of minutes are read with TrText::count.
inline constexpr TrText prayerReminder = ORVANTA_TR_N("Alerts", "%1 in %2 minutes (%3)");
// %1 the prayer, %2 its time.
inline constexpr TrText prayerReminderOne = ORVANTA_TR("Alerts", "%1 in 1 minute (%2)");
// A reminder before a congregation: %1 the prayer, %2 the minutes, %3 its time.
inline constexpr TrText congregationReminder =
    ORVANTA_TR_N("Alerts", "%1 congregation in %2 minutes (%3)");
// %1 the prayer, %2 its time.
inline constexpr TrText congregationReminderOne =
    ORVANTA_TR("Alerts", "%1 congregation in 1 minute (%2)");
// A reminder before sunrise: %1 the minutes.
inline constexpr TrText sunriseReminder =
    ORVANTA_TR_N("Alerts", "Sunrise in %1 minutes: Fajr time ends");
inline constexpr TrText sunriseReminderOne =
    ORVANTA_TR("Alerts", "Sunrise in 1 minute: Fajr time ends");
// Reminders on the days of Ramadan: %1 the minutes, %2 the time (with one
// minute, %1 the time).
inline constexpr TrText suhurReminder = ORVANTA_TR_N("Alerts", "Suhur ends in %1 minutes (%2)");
inline constexpr TrText suhurReminderOne = ORVANTA_TR("Alerts", "Suhur ends in 1 minute (%1)");
inline constexpr TrText iftarReminder = ORVANTA_TR_N("Alerts", "Iftar in %1 minutes (%2)");
inline constexpr TrText iftarReminderOne = ORVANTA_TR("Alerts", "Iftar in 1 minute (%1)");
// The tray's tool tip on the days of Ramadan, a line under the next prayer:
// %1 the time left ("1 h 12 min").
inline constexpr TrText traySuhurEnds = ORVANTA_TR("Alerts", "Suhur ends in %1");
inline constexpr TrText trayIftar = ORVANTA_TR("Alerts", "Iftar in %1");

// The "Today" window. %1 the prayer whose time it is.
inline constexpr TrText todayNow = ORVANTA_TR("Alerts", "Now: %1");
// Between sunrise and Dhuhr no prayer's time has begun.
inline constexpr TrText todayAfterSunrise = ORVANTA_TR("Alerts", "Now: after sunrise");
inline constexpr TrText todayNoPrayerNow = ORVANTA_TR("Alerts", "Now: no prayer time");
// %1 the prayer, %2 its time.
inline constexpr TrText todayNext = ORVANTA_TR("Alerts", "Next: %1 %2");
// In place of a time the day does not have: the Today window's rows and the
// tray menu's items.
inline const QString noTime = QStringLiteral("--:--");

} // namespace orvanta::texts
