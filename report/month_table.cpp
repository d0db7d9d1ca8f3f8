/*
 * Builds one Gregorian month as timetable rows and forms the texts that stand around it.
 * monthTable() comes first: it computes the dates with one DayCalculator and lets a ReportWriter
 * form the cells over a view that discards output. hijriMonthsText(), monthPlaceText() and
 * monthSettingsLine() then read the finished table, whose own copy of the settings keeps the title
 * in step with the cells.
 */
#include "report/month_table.h"

#include "engine/solar.h"
#include "i18n/text_form.h"
#include "report/day_times.h"
#include "report/main_view.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "settings/locale_text.h"
#include "settings/texts.h"

namespace orvanta {
namespace {

// The writer forms the cells; a month writes no memo.
class NoMemo : public MainView {
public:
    QString dayCountText() const override { return {}; }
    void setDayCountText(const QString&) override {}
    QDate date() const override { return {}; }
    QDate maximumDate() const override { return {}; }
    void clearReport() override {}
    void appendReportLine(const QString&) override {}
    void setReportVisible(bool) override {}
};

// "Ramadan 1447" of a Hijri date.
QString hijriMonthOf(const HijriDate& date) {
    // Day 1 is a filler: cutting through the first space drops the day number, so "1 Ramadan 1447"
    // gives "Ramadan 1447".
    const QString text = hijriText({date.year, date.month, 1});
    return text.mid(text.indexOf(QLatin1Char(' ')) + 1);
}

// "Ramadan" of a Hijri date: the month without its year.
QString hijriMonthNameOf(const HijriDate& date) {
    const QString month = hijriMonthOf(date);
    // Cut at the last space, since a month's name can hold spaces itself: "Dhu al-Hijjah 1447"
    // gives "Dhu al-Hijjah".
    return month.left(month.lastIndexOf(QLatin1Char(' ')));
}

} // namespace

MonthTable monthTable(const CalcSettings& settings, QDate anyDay, const QLocale& locale) {
    MonthTable month;
    // An invalid date gives an invalid first day, whose daysInMonth() is 0, so the table has no
    // rows.
    month.first = QDate(anyDay.year(), anyDay.month(), 1);
    month.settings = settings;
    month.columns =
        timetableColumnHeaders(settings.showHijri, settings.showImsak, settings.congregation.show);
    NoMemo memo;
    ReportWriter writer(memo, locale);
    DayCalculator days(settings);
    const int count = month.first.daysInMonth();
    month.days.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QDate date = month.first.addDays(i);
        MonthDay row;
        row.day = timetableDayOf(days.on(date));
        row.hijri = days.hijriOn(date);
        // Must precede timetableCells(), which reads row.day. With the column off, row.hijri alone
        // carries the date, for ramadan().
        if (settings.showHijri) {
            row.day.hijri = row.hijri;
        }
        row.cells = writer.timetableCells(row.day, settings.showHijri, settings.showImsak,
                                          settings.congregation.show);
        // A month that moves from offset 1 to 2 lists 1, 2, not one entry per day.
        if (!month.offsets.contains(row.day.timeZone)) {
            month.offsets << row.day.timeZone;
        }
        month.days.push_back(std::move(row));
    }
    return month;
}

QString gregorianMonthText(QDate first, const QLocale& locale) {
    return textForm().digits(locale.standaloneMonthName(first.month()) + QLatin1Char(' ') +
                             QString::number(first.year()));
}

QString hijriMonthsText(const MonthTable& month) {
    std::optional<HijriDate> first;
    std::optional<HijriDate> last;
    // Days without a Hijri date are skipped. `first` is set once and `last` at each dated day, so
    // both are set or neither is, and testing `first` below covers both.
    for (const MonthDay& day : month.days) {
        if (day.hijri) {
            if (!first) {
                first = day.hijri;
            }
            last = day.hijri;
        }
    }
    if (!first) {
        return {};
    }
    if (first->year == last->year && first->month == last->month) {
        return textForm().digits(hijriMonthOf(*first));
    }
    // A year is named once where both months are in it.
    const QString start =
        first->year == last->year ? hijriMonthNameOf(*first) : hijriMonthOf(*first);
    return textForm().digits(start + texts::hijriMonthsSeparator + hijriMonthOf(*last));
}

QString monthPlaceText(const MonthTable& month, const QLocale& locale) {
    const CalcSettings& s = month.settings;
    // A name of spaces alone counts as no city; trimming is for the test only, and the name is
    // shown as entered.
    if (s.cityName.trimmed().isEmpty()) {
        return textForm().digits(texts::monthCoordinates.arg(formatNumber(s.latitude, locale),
                                                             formatNumber(s.longitude, locale)));
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside a city's name is not
    // taken for a place to fill.
    return printableText(s.countryName.trimmed().isEmpty()
                             ? s.cityName
                             : texts::monthPlace.arg(s.cityName, s.countryName));
}

QString monthSettingsLine(const MonthTable& month, const QLocale& locale) {
    const CalcSettings& s = month.settings;
    QStringList parts{texts::methodLine + texts::itemText(s.calcMethodText),
                      texts::asrLine + texts::itemText(s.asrJuristicText),
                      texts::highLatLine + texts::itemText(s.highLatAdjustText)};
    const QString moved = adjustmentsText(s.adjustments);
    if (!moved.isEmpty()) {
        parts << moved;
    }
    // Elevation is named only where it lowers the horizon.
    if (horizonDip(s.calculator.elevation) > 0) {
        parts << texts::elevationLine.arg(formatNumber(s.calculator.elevation, locale));
    }
    QStringList offsets;
    for (const double offset : month.offsets) {
        offsets << formatNumber(offset, locale);
    }
    QString zone = offsets.join(texts::titleZoneSeparator);
    if (s.summerTime) {
        zone += texts::titleZoneName.arg(s.zoneText);
    }
    parts << texts::monthZone.arg(zone);
    return textForm().digits(printableText(parts.join(texts::monthLineSeparator)));
}

} // namespace orvanta
