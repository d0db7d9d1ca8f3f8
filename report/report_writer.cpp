/*
 * Turns times computed elsewhere into the memo's lines and the timetable's cells, in the locale's
 * forms and the text form of the moment. Sentences pass through line(), which converts their
 * digits and hands them to MainView; timetable rows go to MainView directly, since their cells are
 * converted as they are built. Two caches live between calls: the long time of a minute of the
 * day, dropped when the text form's generation changes, and the Hijri month's text, formed anew
 * when the month or year differs. The writer does not enforce an order of calls: the memo shows
 * lines as they arrive.
 */
#include "report/report_writer.h"

#include "engine/prayer_calculator.h"
#include "engine/solar.h"
#include "i18n/language.h"
#include "i18n/text_form.h"
#include "report/main_view.h"
#include "report/report_texts.h"
#include "settings/locale_text.h"
#include "settings/texts.h"

namespace orvanta {

// Zero adjustments are skipped, and an empty result tells methodLines to leave the line out.
// QString::number writes the minus of a negative value itself, so just the plus has to be added: 2
// gives +2, -1 gives -1.
QString adjustmentsText(const Adjustments& adjustments) {
    QStringList moved;
    for (std::size_t i = 0; i < prayerCount; ++i) {
        if (adjustments[i] != 0) {
            moved << texts::adjustmentLabels[i] + QLatin1Char(' ') +
                         (adjustments[i] > 0 ? QStringLiteral("+") : QString()) +
                         QString::number(adjustments[i]);
        }
    }
    return moved.isEmpty() ? QString()
                           : texts::adjustmentsLine.arg(moved.join(texts::adjustmentsSeparator));
}

// The formats are read from locale_, not from the parameter, which has been moved from by then.
// This relies on locale_ being declared before the three formats in the class.
ReportWriter::ReportWriter(MainView& main, QLocale locale)
    : main_(main), locale_(std::move(locale)), dateFormat_(shortDateFormat(locale_)),
      timeFormat_(longTimeFormat(locale_)), spanFormat_(spanFormat(locale_)) {}

QString ReportWriter::span(int minutes) const {
    return textForm().digits(clockText(minutes, locale_, spanFormat_));
}

// The digits stay as the locale writes them; timetableCells and line() convert them afterwards.
QString ReportWriter::dateText(QDate date) const {
    return locale_.toString(date, dateFormat_);
}

QString ReportWriter::clock(int minutes) {
    // Texts kept from an earlier text form would show the wrong digits or clock, so a new
    // generation discards them all. The emptied vector is then sized again just below.
    if (clockTextsForm_ != textFormGeneration()) {
        clockTexts_.clear();
        clockTextsForm_ = textFormGeneration();
    }
    if (clockTexts_.empty()) {
        clockTexts_.resize(minutesPerDay);
    }
    // The result is used as an index, so it has to lie between 0 and minutesPerDay - 1.
    const int minute = minuteOfDay(minutes);
    QString& text = clockTexts_[static_cast<std::size_t>(minute)];
    // An empty entry means that this minute has not been formed yet.
    if (text.isEmpty()) {
        const TextForm& form = textForm();
        // On the 24-hour clock a time chosen so is in the locale's 24-hour
        // long form, whatever clock the locale's own long form is on.
        text = form.leavesTextsAsFormed() ? clockText(minutes, locale_, timeFormat_)
               : form.twelveHour()        ? form.longTime(minute)
                                          : form.digits(clockText(minutes, locale_, spanFormat_));
    }
    return text;
}

void ReportWriter::line(const QString& text) {
    main_.appendReportLine(textForm().digits(text));
}

// `dates` must bring the title's opening words with it, as the first text added here is the one
// before the time zone.
void ReportWriter::title(const QString& dates, const QString& zone, double latitude,
                         double longitude, const QString& city, const QString& country) {
    line(dates + texts::titleZone + zone + texts::titleLatitude + formatNumber(latitude, locale_) +
         texts::titleLongitude + formatNumber(longitude, locale_) + texts::titleCity + city +
         texts::titleCountry + country);
}

void ReportWriter::rule143() {
    line(texts::rule143);
}

void ReportWriter::methodLines(const QString& highLat, const QString& asr, const QString& method,
                               const Adjustments& adjustments, double elevation) {
    line(texts::highLatLine + texts::itemText(highLat));
    line(texts::asrLine + texts::itemText(asr));
    line(texts::methodLine + texts::itemText(method));
    // The text is empty when no time is moved, and then no blank line is written.
    const QString moved = adjustmentsText(adjustments);
    if (!moved.isEmpty()) {
        line(moved);
    }
    if (horizonDip(elevation) > 0) {
        line(texts::elevationLine.arg(formatNumber(elevation, locale_)));
    }
}

void ReportWriter::timeLine(const QString& name, const QString& text) {
    line(name + texts::nameSeparator + textForm().time(text));
}

// Fajr, sunrise and the two twilights are converted here because they stand inside sentences.
// Midnight is passed on as it is, since timeLine converts it.
void ReportWriter::dayEnd(const NamedTimes& named, const Night& night, const Dhuha& dhuha,
                          const std::optional<HijriDate>& hijri) {
    const TextForm& form = textForm();
    const QString fajr = form.time(named[FajrSlot].text);
    const QString sunrise = form.time(named[SunriseSlot].text);
    const QString nt = form.time(named[NauticalTwilightSlot].text);
    const QString ct = form.time(named[CivilTwilightSlot].text);
    timeLine(texts::midnight, named[midnightRow].text);
    line(texts::rule82);
    // The night's lines are written in the reader's language and again in
    // Arabic; in Arabic once is enough.
    const bool inArabic = installedLanguage() == QLatin1String("ar");
    // In Arabic this yields an empty text: a suffix simply vanishes from its line, and a line made
    // of nothing else becomes empty and is skipped by the loop below.
    const auto arabic = [inArabic](const QString& text) { return inArabic ? QString() : text; };
    // The block brings its own closing rule, so a report without a Hijri date does not get two
    // rules in a row.
    if (hijri) {
        line(texts::hijriLine + hijriText(*hijri));
        if (!inArabic) {
            line(texts::hijriLineAr + hijriTextArabic(*hijri));
        }
        line(texts::rule82);
    }
    const QString lines[] = {
        texts::nightLength + span(night.length) + arabic(texts::nightLengthAr),
        texts::firstThird + clock(night.firstThirdEnd) + arabic(texts::firstThirdAr),
        texts::secondThird + clock(night.secondThirdEnd) + arabic(texts::secondThirdAr),
        texts::thirdLength + span(night.nightThird) + arabic(texts::thirdLengthAr),
        texts::rule82,
        texts::ntLegend,
        texts::fajrIsSaddiq + fajr,
        arabic(texts::fajrIsSaddiqAr + fajr),
        texts::ctLegend,
        texts::rule82,
        texts::saddiqStarts + nt + texts::endsAt + ct,
        arabic(texts::saddiqStartsAr + nt + texts::endsAtAr + ct),
        texts::isfarStarts + ct + texts::endsAt + sunrise + texts::sunriseSuffix,
        arabic(texts::isfarStartsAr + ct + texts::endsAtAr + sunrise + texts::sunriseSuffixAr),
        texts::rule82,
        texts::dhuhaStarts + clock(dhuha.start) + texts::endsAt + clock(dhuha.end),
        arabic(texts::dhuhaStartsAr + clock(dhuha.start) + texts::endsAtAr + clock(dhuha.end)),
        texts::rule82,
    };
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            // The loop variable hides the method of the same name, hence this->.
            this->line(line);
        }
    }
}

void ReportWriter::timetableHeader(bool hijriColumn, bool imsakColumn, bool congregationColumns) {
    // The memo's date column is wider than a tab stop, hence its own start.
    const QStringList names = timetableColumnHeaders(hijriColumn, imsakColumn, congregationColumns);
    // The first name, the date's, is dropped because the header's start already holds it along
    // with its two tabs.
    line(texts::timetableHeaderStart + names.mid(1).join(QLatin1Char('\t')));
}

QStringList ReportWriter::timetableCells(const TimetableDay& day, const QString& midnightText,
                                         bool hijriColumn, bool imsakColumn,
                                         bool congregationColumns) {
    const TextForm& form = textForm();
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(timetableColumnCount + congregationPrayerCount) + 3);
    cells << form.digits(dateText(day.date));
    if (hijriColumn) {
        // A shown column without a Hijri date still gets an empty cell, or the cells after it
        // would slip under the wrong headers.
        cells << (day.hijri ? form.digits(hijriCell(*day.hijri)) : QString());
    }
    if (imsakColumn) {
        cells << form.time(day.imsak);
    }
    for (std::size_t i = 0; i < timetableTimeCount; ++i) {
        cells << form.time(day.times[i]);
        if (congregationColumns) {
            // Times and congregations are indexed separately: Dhuhr is time 4 but congregation 1.
            // A time without a congregation, such as Sunrise, gives no index and adds no cell.
            if (const std::optional<std::size_t> p = congregationAfter(i)) {
                cells << form.time(day.congregation[*p]);
            }
        }
    }
    cells << (day.hasMidnight() ? form.digits(midnightText) : QString());
    return cells;
}

QStringList ReportWriter::timetableCells(const TimetableDay& day, bool hijriColumn,
                                         bool imsakColumn, bool congregationColumns) {
    // The minutes are formed only for a day that has a midnight.
    return timetableCells(day, day.hasMidnight() ? clock(day.midnightMinutes) : QString(),
                          hijriColumn, imsakColumn, congregationColumns);
}

void ReportWriter::timetableRow(const TimetableDay& day, const QString& midnightText,
                                bool hijriColumn, bool imsakColumn, bool congregationColumns) {
    // This bypasses line() because timetableCells has already converted the digits.
    main_.appendReportLine(
        timetableCells(day, midnightText, hijriColumn, imsakColumn, congregationColumns)
            .join(QLatin1Char('\t')));
}

QString ReportWriter::hijriCell(const HijriDate& date) {
    if (hijriMonthText_.isEmpty() || date.year != hijriMonth_.year ||
        date.month != hijriMonth_.month) {
        hijriMonth_ = {date.year, date.month, 1};
        const QString first = hijriText(hijriMonth_);
        // The text is kept from its first space on, so "1 Ramadan 1447" leaves " Ramadan 1447" and
        // day 15 becomes "15 Ramadan 1447". It relies on hijriText starting with the day and a
        // space.
        hijriMonthText_ = first.mid(first.indexOf(QLatin1Char(' ')));
    }
    return QString::number(date.day) + hijriMonthText_;
}

void ReportWriter::timetableEnd() {
    line(texts::rule143);
    line(texts::timetableNtLegend);
    line(texts::timetableCtLegend);
    line(QString());
}

} // namespace orvanta
