#include "report/prayer_report.h"

#include <algorithm>
#include <stdexcept>

#include "engine/prayer_calculator.h"
#include "engine/time_text.h"
#include "report/day_values.h"
#include "report/main_view.h"
#include "report/night.h"
#include "report/report_texts.h"
#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings/messages.h"
#include "settings/settings_view.h"
#include "settings/texts.h"
#include "settings/zone_offset.h"

namespace orvanta {
namespace {

// Timetable columns after the date, as rows of the named times.
constexpr std::size_t timetableColumns[] = {NauticalTwilightSlot, CivilTwilightSlot, FajrSlot,
                                            SunriseSlot,          DhuhrSlot,         AsrSlot,
                                            SunsetSlot,           MaghribSlot,       IshaSlot,
                                            midnightRow};
static_assert(std::size(timetableColumns) == timetableColumnCount);

}  // namespace

QStringList timetableColumnNames() {
    QStringList names;
    for (std::size_t column : timetableColumns) {
        names << (column == midnightRow ? texts::midnight : slotName(column));
    }
    return names;
}

PrayerReport::PrayerReport(PrayerCalculator& calc, MainView& main, SettingsView& settings,
                           Messages& messages, QLocale locale)
    : calc_(calc),
      main_(main),
      settings_(settings),
      messages_(messages),
      locale_(std::move(locale)),
      dateFormat_(shortDateFormat(locale_)),
      timeFormat_(longTimeFormat(locale_)) {}

QString PrayerReport::dateText(QDate date) const {
    return locale_.toString(date, dateFormat_);
}

QString PrayerReport::clock(int minutes) {
    constexpr int minutesPerDay = 24 * 60;
    if (clockTexts_.empty()) {
        clockTexts_.resize(minutesPerDay);
    }
    QString& text = clockTexts_[static_cast<std::size_t>(
        ((minutes % minutesPerDay) + minutesPerDay) % minutesPerDay)];
    if (text.isEmpty()) {
        text = clockText(minutes, locale_, timeFormat_);
    }
    return text;
}

QString PrayerReport::rowText(const TimetableDay& day, const QString& midnightText) const {
    QString row = dateText(day.date);
    row.reserve(row.size() + 80);
    if (timetableHijri_) {
        row += QLatin1Char('\t');
        if (day.hijri) {
            row += hijriText(*day.hijri);
        }
    }
    for (const QString& time : day.times) {
        row += QLatin1Char('\t');
        row += time;
    }
    row += QLatin1Char('\t');
    if (day.hasMidnight()) {
        row += midnightText;
    }
    return row;
}

std::optional<HijriDate> PrayerReport::correctedHijri(QDate date) const {
    const int correction =
        std::clamp(settings_.hijriCorrection(), minHijriCorrection, maxHijriCorrection);
    return hijriDate(date, correction);
}

QString PrayerReport::titleHijri(QDate date) const {
    if (!settings_.showHijriDate()) {
        return {};
    }
    const std::optional<HijriDate> hijri = correctedHijri(date);
    return hijri ? texts::titleHijri.arg(hijriText(*hijri)) : QString();
}

QString PrayerReport::title(const QString& dates, const QString& zone, const QString& city,
                            const QString& country) const {
    return dates + texts::titleZone + zone + texts::titleLatitude +
           formatNumber(latitude_, locale_) + texts::titleLongitude +
           formatNumber(longitude_, locale_) + texts::titleCity + city + texts::titleCountry +
           country;
}

void PrayerReport::appendMethodLines(const QString& highLat, const QString& asr,
                                     const QString& method, const Adjustments& adjustments) {
    main_.appendReportLine(texts::highLatLine + highLat);
    main_.appendReportLine(texts::asrLine + asr);
    main_.appendReportLine(texts::methodLine + method);
    QStringList moved;
    for (std::size_t i = 0; i < prayerCount; ++i) {
        if (adjustments[i] != 0) {
            moved << texts::adjustmentLabels[i] + QLatin1Char(' ') +
                         (adjustments[i] > 0 ? QStringLiteral("+") : QString()) +
                         QString::number(adjustments[i]);
        }
    }
    if (!moved.isEmpty()) {
        main_.appendReportLine(texts::adjustmentsLine.arg(moved.join(texts::adjustmentsSeparator)));
    }
}

PrayerReport::DayOutcome PrayerReport::calculateDay() {
    DayOutcome outcome;
    const bool reportMode = main_.dayCountText().isEmpty();
    if (reportMode) {
        clearReport();
    }
    try {
        // Each number is kept as soon as it has been read, also when a later
        // one fails.
        CalcSettings s;
        s.latitude = latitude_;
        s.longitude = longitude_;
        s.timeZone = timeZone_;
        const auto keep = [&] {
            latitude_ = s.latitude;
            longitude_ = s.longitude;
            timeZone_ = s.timeZone;
        };
        try {
            readCalcSettings(settings_, calc_, s, locale_);
        } catch (...) {
            keep();
            throw;
        }
        keep();
        const QDate date = main_.date();
        zoneUsed_.reset();
        if (s.summerTime) {
            s.timeZone = zoneOffsets_.offsetOn(s.zoneText, date);
            timeZone_ = s.timeZone;
            zoneUsed_ = s.zoneText;
        }
        named_[midnightRow].name = texts::midnight;

        if (reportMode) {
            main_.appendReportLine(title(texts::titleDay + dateText(date) + titleHijri(date),
                                         zoneTitle({formatNumber(timeZone_, locale_)}),
                                         s.cityName, s.countryName));
            main_.appendReportLine(texts::rule143);
            appendMethodLines(s.highLatAdjustText, s.asrJuristicText, s.calcMethodText,
                              s.adjustments);
            main_.appendReportLine(texts::rule143);
            main_.setReportVisible(true);
        }

        const DayTimes times = calc_.computeDay(toYmd(date), s.latitude, s.longitude, s.timeZone);
        outcome.settingsRead = true;
        for (std::size_t i = 0; i < slotCount; ++i) {
            NamedTime& row = named_[i];
            row.name = slotName(i);
            const std::string text = timeToText(slotValue(times, i));  // ASCII
            row.text = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
            if (reportMode) {
                main_.appendReportLine(row.name + texts::nameSeparator + row.text);
            }
        }

        const Night night =
            nightFrom(named_[SunsetSlot].text, named_[NauticalTwilightSlot].text);
        named_[midnightRow].text = clock(night.midnight);
        outcome.nightComputed = true;
        outcome.midnightMinutes = night.midnight;

        const Dhuha dhuha = dhuhaFrom(named_[SunriseSlot].text, named_[DhuhrSlot].text);
        outcome.complete = true;
        if (!reportMode) {
            return outcome;
        }

        const QString& fajr = named_[FajrSlot].text;
        const QString& sunrise = named_[SunriseSlot].text;
        const QString& nt = named_[NauticalTwilightSlot].text;
        const QString& ct = named_[CivilTwilightSlot].text;
        main_.appendReportLine(texts::midnight + texts::nameSeparator + named_[midnightRow].text);
        main_.appendReportLine(texts::rule82);
        if (settings_.showHijriDate()) {
            // Beside the night's lines, which the report writes in both languages.
            if (const std::optional<HijriDate> hijri = correctedHijri(date)) {
                main_.appendReportLine(texts::hijriLine + hijriText(*hijri));
                main_.appendReportLine(texts::hijriLineAr + hijriTextArabic(*hijri));
                main_.appendReportLine(texts::rule82);
            }
        }
        const QString lines[] = {
            texts::nightLength + clock(night.length) + texts::nightLengthAr,
            texts::firstThird + clock(night.firstThirdEnd) + texts::firstThirdAr,
            texts::secondThird + clock(night.secondThirdEnd) + texts::secondThirdAr,
            texts::thirdLength + clock(night.nightThird) + texts::thirdLengthAr,
            texts::rule82,
            texts::ntLegend,
            texts::fajrIsSaddiq + fajr,
            texts::fajrIsSaddiqAr + fajr,
            texts::ctLegend,
            texts::rule82,
            texts::saddiqStarts + nt + texts::endsAt + ct,
            texts::saddiqStartsAr + nt + texts::endsAtAr + ct,
            texts::isfarStarts + ct + texts::endsAt + sunrise + texts::sunriseSuffix,
            texts::isfarStartsAr + ct + texts::endsAtAr + sunrise + texts::sunriseSuffixAr,
            texts::rule82,
            texts::dhuhaStarts + clock(dhuha.start) + texts::endsAt + clock(dhuha.end),
            texts::dhuhaStartsAr + clock(dhuha.start) + texts::endsAtAr + clock(dhuha.end),
            texts::rule82,
        };
        for (const QString& line : lines) {
            main_.appendReportLine(line);
        }
    } catch (const RangeError& e) {
        // A message for the user as it is; the "DB Error" prefix would send
        // them looking for a database.
        messages_.show(QString::fromStdString(e.what()));
    } catch (const UnknownZoneError& e) {
        messages_.show(QString::fromStdString(e.what()));
    } catch (const FieldConversionError& e) {
        // The reader's line alone does not say which of the fields it was.
        messages_.show(texts::calcError + QString::fromStdString(e.what()) + QLatin1Char('\n') +
                       e.fieldLine());
    } catch (const std::exception& e) {
        // With a day count, a day whose night or Dhuha cannot be computed is
        // one of many: the timetable sums such days up in one message.
        if (reportMode && outcome.settingsRead) {
            // The settings were fine; the sky is why. Said as the
            // timetable's summary says it.
            messages_.show(texts::calcError + QString::fromStdString(e.what()) +
                           QLatin1Char('\n') + texts::reportDayWithoutTime);
        } else if (reportMode || !outcome.settingsRead) {
            messages_.show(texts::calcError + QString::fromStdString(e.what()));
        }
    }
    return outcome;
}

QString PrayerReport::timetableZoneText(QDate start, QDate last) {
    if (!zoneUsed_) {
        return formatNumber(timeZone_, locale_);
    }
    // With summer time the rows' offsets can change within the range: each
    // one is named once, in the order the rows meet it ("1, 2" for a spring).
    QList<double> offsets;
    for (QDate date = start; date <= last; date = date.addDays(1)) {
        const double offset = zoneOffsets_.offsetOn(*zoneUsed_, date);
        if (!offsets.contains(offset)) {
            offsets << offset;
        }
    }
    QStringList texts;
    for (const double offset : offsets) {
        texts << formatNumber(offset, locale_);
    }
    return zoneTitle(texts);
}

QString PrayerReport::zoneTitle(const QStringList& offsets) const {
    const QString joined = offsets.join(texts::titleZoneSeparator);
    // The offsets alone would not say where they come from, and "1, 2" with
    // no zone could be read as two places.
    return zoneUsed_ ? joined + texts::titleZoneName.arg(*zoneUsed_) : joined;
}

void PrayerReport::clearReport() {
    main_.clearReport();
    if (observer_) {
        observer_->reportCleared();
    }
}

bool PrayerReport::timetableFits(int days) const {
    const QDate start = main_.date();
    const QDate last = start.addDays(days - 1);
    return days <= maxTimetableDays && last.isValid() && last <= main_.maximumDate();
}

void PrayerReport::bCalcPTimesClick() {
    const QString countText = main_.dayCountText();
    if (countText.isEmpty()) {
        calculateDay();
        return;
    }
    const std::optional<int> count = parseInteger(countText, locale_);
    if (!count) {
        return;
    }
    if (*count < 1) {
        main_.setDayCountText(QString());
        return;
    }
    if (!timetableFits(*count)) {
        messages_.show(texts::timetableTooLong.arg(maxTimetableDays)
                           .arg(dateText(main_.maximumDate())));
        return;
    }
    writeTimetable();
}

void PrayerReport::writeTimetable() {
    // Whatever goes wrong outside the day computation ends the timetable
    // where it is, without a message.
    try {
        const QDate start = main_.date();
        clearReport();
        named_[midnightRow].name = texts::midnight;
        // A setting that cannot be read now fails every day the same way; its
        // one message has been shown.
        if (!calculateDay().settingsRead) {
            return;
        }
        const auto dayCount = [this] {
            const std::optional<int> n = parseInteger(main_.dayCountText(), locale_);
            if (!n) {
                throw std::runtime_error("unreadable day count");
            }
            return *n;
        };

        // The names and method texts are read now, in the order they are shown.
        TimetableTitle heading;
        heading.first = start;
        heading.last = start.addDays(dayCount() - 1);
        heading.timeZone = timeZone_;
        heading.latitude = latitude_;
        heading.longitude = longitude_;
        heading.city = settings_.cityText();
        heading.country = settings_.countryText();
        heading.showHijri = settings_.showHijriDate();
        timetableHijri_ = heading.showHijri;
        main_.appendReportLine(title(texts::titleDates + dateText(start) + titleHijri(start) +
                                         texts::titleTo + dateText(heading.last) +
                                         titleHijri(heading.last),
                                     timetableZoneText(start, heading.last), heading.city,
                                     heading.country));
        main_.appendReportLine(texts::rule143);
        heading.highLatAdjust = settings_.highLatItem();
        heading.asrJuristic = settings_.asrJuristicItem();
        heading.calcMethod = settings_.calcMethodItem();
        appendMethodLines(heading.highLatAdjust, heading.asrJuristic, heading.calcMethod,
                          boundedAdjustments(settings_.adjustments()));
        main_.appendReportLine(texts::rule143);
        main_.setTimetableHijriColumn(heading.showHijri);
        main_.appendReportLine((heading.showHijri ? texts::timetableHeaderStart + texts::hijriColumn +
                                                        QLatin1Char('\t')
                                                  : texts::timetableHeaderStart) +
                               timetableColumnNames().join(QLatin1Char('\t')));
        main_.appendReportLine(texts::rule143);
        if (observer_) {
            observer_->timetableBegun(heading);
        }

        // Days with an empty cell: at high latitudes a third of the year can
        // be such days, too many for a message each.
        int daysWithoutTime = 0;
        QDate firstWithoutTime;
        QDate lastWithoutTime;
        main_.setReportVisible(false);
        for (int k = 1; k <= dayCount(); ++k) {
            const DayOutcome outcome = calculateDay();
            const QDate date = main_.date();
            TimetableDay day;
            day.date = date;
            day.timeZone = timeZone_;
            // The data forms always carry it; the memo with the option.
            if (observer_ || heading.showHijri) {
                day.hijri = correctedHijri(date);
            }
            // A cell shows only what was computed for this very day.
            if (outcome.settingsRead) {
                for (std::size_t i = 0; i < timetableTimeCount; ++i) {
                    day.times[i] = named_[timetableColumns[i]].text;
                }
            }
            if (outcome.nightComputed) {
                day.midnightMinutes = outcome.midnightMinutes;
            }
            const bool withoutTime =
                !day.hasMidnight() ||
                std::any_of(day.times.begin(), day.times.end(),
                            [](const QString& time) { return time.isEmpty(); });
            // Midnight as the day's computation wrote it from the same minutes.
            main_.appendReportLine(rowText(day, named_[midnightRow].text));
            if (observer_) {
                observer_->timetableRow(day);
            }
            main_.setDate(date.addDays(1));
            if (!outcome.settingsRead) {
                break;
            }
            if (withoutTime) {
                ++daysWithoutTime;
                if (!firstWithoutTime.isValid()) {
                    firstWithoutTime = date;
                }
                lastWithoutTime = date;
            }
        }
        main_.appendReportLine(texts::rule143);
        main_.appendReportLine(texts::timetableNtLegend);
        main_.appendReportLine(texts::timetableCtLegend);
        main_.appendReportLine(QString());
        main_.setDate(start);
        main_.setReportVisible(true);
        // Shown over the finished table, so that the user sees the empty cells.
        if (daysWithoutTime == 1) {
            messages_.show(
                texts::timetableDayWithoutTime.arg(dateText(firstWithoutTime)));
        } else if (daysWithoutTime > 1) {
            messages_.show(texts::timetableDaysWithoutTime.arg(
                QString::number(daysWithoutTime), dateText(firstWithoutTime),
                dateText(lastWithoutTime)));
        }
    } catch (const std::exception&) {
    }
}

}  // namespace orvanta
