#pragma once

#include "calendar/hijri_date.h"
#include "report/named_times.h"
#include "report/night.h"
#include "report/timetable_day.h"
#include "settings/settings_view.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace orvanta {

class MainView;

// "Adjustments: Fajr +2, Isha -1 minutes", or nothing when no time is moved.
QString adjustmentsText(const Adjustments& adjustments);

// The memo's lines of the single-day report and of the timetable, in the
// user's date, time and number forms, each shown in the digits and on the
// clock of the moment (textForm()). It writes what it is given and computes
// nothing.
class ReportWriter {
public:
    ReportWriter(MainView& main, QLocale locale);

    const QLocale& locale() const { return locale_; }
    // The user's short date, four-digit year.
    QString dateText(QDate date) const;
    // A time of day in minutes in the user's long time, as shown.
    QString clock(int minutes);
    // A length of `minutes` in the locale's 24-hour long form, as shown.
    QString span(int minutes) const;

    // "Prayer times for <dates> using timezone <zone> and Latitude ..."
    void title(const QString& dates, const QString& zone, double latitude, double longitude,
               const QString& city, const QString& country);
    void rule143();
    // The three method lines, the adjustments' line when one is set, and the
    // elevation's when the method uses one (`elevation` above 0).
    void methodLines(const QString& highLat, const QString& asr, const QString& method,
                     const Adjustments& adjustments, double elevation);
    // "Fajr\t: \t03:39"
    void timeLine(const QString& name, const QString& text);
    // The single-day report from its midnight line to its end: the night,
    // the Hijri date when given, the twilights' legends and the Dhuha prayer.
    void dayEnd(const NamedTimes& named, const Night& night, const Dhuha& dhuha,
                const std::optional<HijriDate>& hijri);

    void timetableHeader(bool hijriColumn, bool imsakColumn, bool congregationColumns = false);
    // A row's cells, under timetableColumnHeaders: the short date, the Hijri
    // date and Imsak when their columns are shown, the times (each prayer's
    // followed by its congregation when those columns are shown), midnight in
    // the long time (empty without a night).
    QStringList timetableCells(const TimetableDay& day, const QString& midnightText,
                               bool hijriColumn, bool imsakColumn, bool congregationColumns);
    // The same with midnight formed here from the day's minutes.
    QStringList timetableCells(const TimetableDay& day, bool hijriColumn, bool imsakColumn,
                               bool congregationColumns);
    // A row: its cells, a tab between them.
    void timetableRow(const TimetableDay& day, const QString& midnightText, bool hijriColumn,
                      bool imsakColumn, bool congregationColumns = false);
    void timetableEnd();

private:
    // The Hijri column's text of a day; the month and year are formed once
    // a month.
    QString hijriCell(const HijriDate& date);
    // A line as shown: every digit in the digits of the moment.
    void line(const QString& text);

    MainView& main_;
    QLocale locale_;
    // Looked up once: the system locale answers each lookup with a query of
    // its own, which would otherwise be repeated for every row.
    QString dateFormat_;
    QString timeFormat_;
    // A length (the night's, its third's) never carries AM/PM.
    QString spanFormat_;
    // The long time of each minute of the day as first formed: a timetable
    // forms a midnight a day, and its midnights keep to an hour or two.
    std::vector<QString> clockTexts_;
    // The text form the kept texts were shown in.
    int clockTextsForm_ = -1;
    HijriDate hijriMonth_;
    QString hijriMonthText_; // " Ramadan 1447"
};

} // namespace orvanta
