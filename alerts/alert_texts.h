#pragma once

#include <QString>

// The tray's tool tip, announcements and reminders, in one place.
namespace orvanta::texts {

// The tray's tool tip and announcements.
// %1 the prayer, %2 its time, %3 the time left ("1 h 12 min").
inline const QString trayNext = QStringLiteral("Next: %1 %2, in %3");
inline const QString trayHoursMinutesLeft = QStringLiteral("%1 h %2 min");
inline const QString trayHoursLeft = QStringLiteral("%1 h");
inline const QString trayMinutesLeft = QStringLiteral("%1 min");
// Where neither this day nor the next has a prayer time left.
inline const QString trayNoNextPrayer = QStringLiteral("No prayer time in the coming day");
// %1 why, as reading the settings said it.
inline const QString trayCannotCompute =
    QStringLiteral("The prayer times cannot be computed with the current settings.\n%1");
// The summary of an announcement: %1 the prayer, %2 its time.
inline const QString announcementSummary = QStringLiteral("%1 %2");
// "Show Hijri Date": %1 the day ("1 Ramadan 1447"), %2 the tool tip's line.
inline const QString trayWithHijri = QStringLiteral("%1\n%2");

// Friday's Dhuhr in the tray's announcements and reminders.
inline const QString jumuahName = QStringLiteral("Jumu'ah");
// A reminder before a prayer: %1 the prayer, %2 the minutes, %3 its time.
inline const QString prayerReminder = QStringLiteral("%1 in %2 minutes (%3)");
// %1 the prayer, %2 its time.
inline const QString prayerReminderOne = QStringLiteral("%1 in 1 minute (%2)");
// A reminder before a congregation: %1 the prayer, %2 the minutes, %3 its time.
inline const QString congregationReminder = QStringLiteral("%1 congregation in %2 minutes (%3)");
// %1 the prayer, %2 its time.
inline const QString congregationReminderOne = QStringLiteral("%1 congregation in 1 minute (%2)");
// A reminder before sunrise: %1 the minutes.
inline const QString sunriseReminder = QStringLiteral("Sunrise in %1 minutes: Fajr time ends");
inline const QString sunriseReminderOne = QStringLiteral("Sunrise in 1 minute: Fajr time ends");
// Reminders on the days of Ramadan: %1 the minutes, %2 the time (with one
// minute, %1 the time).
inline const QString suhurReminder = QStringLiteral("Suhur ends in %1 minutes (%2)");
inline const QString suhurReminderOne = QStringLiteral("Suhur ends in 1 minute (%1)");
inline const QString iftarReminder = QStringLiteral("Iftar in %1 minutes (%2)");
inline const QString iftarReminderOne = QStringLiteral("Iftar in 1 minute (%1)");
// The tray's tool tip on the days of Ramadan, a line under the next prayer:
// %1 the time left ("1 h 12 min").
inline const QString traySuhurEnds = QStringLiteral("Suhur ends in %1");
inline const QString trayIftar = QStringLiteral("Iftar in %1");

// The "Today" window. %1 the prayer whose time it is.
inline const QString todayNow = QStringLiteral("Now: %1");
// Between sunrise and Dhuhr no prayer's time has begun.
inline const QString todayAfterSunrise = QStringLiteral("Now: after sunrise");
inline const QString todayNoPrayerNow = QStringLiteral("Now: no prayer time");
// %1 the prayer, %2 its time.
inline const QString todayNext = QStringLiteral("Next: %1 %2");
// In place of a time the day does not have: the Today window's rows and the
// tray menu's items.
inline const QString noTime = QStringLiteral("--:--");

} // namespace orvanta::texts
