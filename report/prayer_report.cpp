#include "report/prayer_report.h"

#include "calendar/zone_offset.h"
#include "i18n/text_form.h"
#include "report/day_values.h"
#include "report/main_view.h"
#include "report/report_texts.h"
#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings/messages.h"
#include "settings/settings_view.h"

#include <stdexcept>

namespace orvanta {

PrayerReport::PrayerReport(MainView& main, const SettingsView& settings, Messages& messages,
                           QLocale locale)
    : main_(main), settings_(settings), messages_(messages), writer_(main, std::move(locale)) {}

QString PrayerReport::titleHijri(QDate date) const {
    const CalcSettings& s = days_.settings();
    if (!s.showHijri) {
        return {};
    }
    const std::optional<HijriDate> hijri = hijriDate(date, s.hijriCorrection);
    return hijri ? texts::titleHijri.arg(hijriText(*hijri)) : QString();
}

void PrayerReport::readSettings() {
    // Each number is kept as soon as it has been read, also when a later one
    // fails.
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
        readCalcSettings(settings_, s, writer_.locale());
    } catch (...) {
        keep();
        throw;
    }
    keep();
    days_.setSettings(s);
}

void PrayerReport::takeTimes(const PrayerDay& day) {
    for (std::size_t i = 0; i < slotCount; ++i) {
        named_[i].name = slotName(i);
        named_[i].text = day.texts[i];
    }
}

Night PrayerReport::takeNight(const PrayerDay& day) {
    const Night night = nightOf(day);
    named_[midnightRow].text = writer_.clock(night.midnight);
    return night;
}

PrayerReport::DayOutcome PrayerReport::calculateDay() {
    DayOutcome outcome;
    const bool reportMode = main_.dayCountText().isEmpty();
    if (reportMode) {
        clearReport();
    }
    try {
        readSettings();
        const CalcSettings& s = days_.settings();
        const QDate date = main_.date();
        zoneUsed_.reset();
        const PrayerDay day = days_.on(date);
        timeZone_ = day.timeZone;
        if (s.summerTime) {
            zoneUsed_ = s.zoneText;
        }
        named_[midnightRow].name = texts::midnight;

        if (reportMode) {
            writer_.title(texts::titleDay + writer_.dateText(date) + titleHijri(date),
                          zoneTitle({formatNumber(timeZone_, writer_.locale())}), latitude_,
                          longitude_, s.cityName, s.countryName);
            writer_.rule143();
            writer_.methodLines(s.highLatAdjustText, s.asrJuristicText, s.calcMethodText,
                                s.adjustments, s.calculator.elevation);
            writer_.rule143();
            main_.setReportVisible(true);
        }

        takeTimes(day);
        outcome.settingsRead = true;
        if (reportMode) {
            // Above Fajr, the time it is counted back from.
            if (s.showImsak) {
                writer_.timeLine(texts::imsak, day.imsak);
            }
            for (std::size_t i = 0; i < slotCount; ++i) {
                writer_.timeLine(named_[i].name, named_[i].text);
            }
        }
        const Night night = takeNight(day);
        outcome.nightComputed = true;
        outcome.midnightMinutes = night.midnight;
        const Dhuha dhuha = dhuhaOf(day);
        outcome.complete = true;
        if (reportMode) {
            writer_.dayEnd(named_, night, dhuha,
                           s.showHijri ? days_.hijriOn(date) : std::optional<HijriDate>());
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
            messages_.showFailure(texts::calcError + QString::fromStdString(e.what()) +
                                      QLatin1Char('\n') + texts::reportDayWithoutTime(),
                                  texts::reportDayWithoutTime());
        } else if (reportMode || !outcome.settingsRead) {
            messages_.show(texts::calcError + QString::fromStdString(e.what()));
        }
    }
    return outcome;
}

QString PrayerReport::timetableZoneText(QDate start, QDate last) {
    if (!zoneUsed_) {
        return formatNumber(timeZone_, writer_.locale());
    }
    // With summer time the rows' offsets can change within the range: each
    // one is named once, in the order the rows meet it ("1, 2" for a spring).
    QList<double> offsets;
    for (QDate date = start; date <= last; date = date.addDays(1)) {
        const double offset = days_.offsetOn(date);
        if (!offsets.contains(offset)) {
            offsets << offset;
        }
    }
    QStringList texts;
    for (const double offset : offsets) {
        texts << formatNumber(offset, writer_.locale());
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

void PrayerReport::calculate() {
    const QString countText = main_.dayCountText();
    if (countText.isEmpty()) {
        calculateDay();
        return;
    }
    const std::optional<int> count = parseInteger(countText, writer_.locale());
    if (!count) {
        return;
    }
    if (*count < 1) {
        main_.setDayCountText(QString());
        return;
    }
    if (!timetableFits(*count)) {
        messages_.show(textForm().digits(texts::timetableTooLong.arg(maxTimetableDays)
                                             .arg(writer_.dateText(main_.maximumDate()))));
        return;
    }
    writeTimetable();
}

TimetableDay PrayerReport::timetableRow(QDate date, bool withHijri) {
    const PrayerDay computed = days_.on(date);
    timeZone_ = computed.timeZone;
    takeTimes(computed);
    TimetableDay day = timetableDayOf(computed);
    if (withHijri) {
        day.hijri = days_.hijriOn(date);
    }
    if (day.hasMidnight()) {
        named_[midnightRow].text = writer_.clock(day.midnightMinutes);
    }
    return day;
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
        const std::optional<int> count = parseInteger(main_.dayCountText(), writer_.locale());
        if (!count) {
            throw std::runtime_error("unreadable day count");
        }
        const CalcSettings& s = days_.settings();
        TimetableTitle heading;
        heading.first = start;
        heading.last = start.addDays(*count - 1);
        heading.timeZone = timeZone_;
        heading.latitude = latitude_;
        heading.longitude = longitude_;
        heading.city = s.cityName;
        heading.country = s.countryName;
        heading.showHijri = s.showHijri;
        heading.showImsak = s.showImsak;
        heading.showCongregation = s.congregation.show;
        heading.highLatAdjust = s.highLatAdjustText;
        heading.asrJuristic = s.asrJuristicText;
        heading.calcMethod = s.calcMethodText;
        writer_.title(texts::titleDates + writer_.dateText(start) + titleHijri(start) +
                          texts::titleTo + writer_.dateText(heading.last) +
                          titleHijri(heading.last),
                      timetableZoneText(start, heading.last), latitude_, longitude_, heading.city,
                      heading.country);
        writer_.rule143();
        writer_.methodLines(heading.highLatAdjust, heading.asrJuristic, heading.calcMethod,
                            s.adjustments, s.calculator.elevation);
        writer_.rule143();
        main_.setTimetableColumns(heading.showHijri, heading.showImsak, heading.showCongregation);
        writer_.timetableHeader(heading.showHijri, heading.showImsak, heading.showCongregation);
        writer_.rule143();
        if (observer_) {
            observer_->timetableBegun(heading);
        }

        // Days with an empty cell: at high latitudes a third of the year can
        // be such days, too many for a message each.
        int daysWithoutTime = 0;
        QDate firstWithoutTime;
        QDate lastWithoutTime;
        main_.setReportVisible(false);
        for (QDate date = start; date <= heading.last; date = date.addDays(1)) {
            // The Hijri date is computed only when it is shown.
            const TimetableDay day = timetableRow(date, heading.showHijri);
            writer_.timetableRow(day, named_[midnightRow].text, heading.showHijri,
                                 heading.showImsak, heading.showCongregation);
            if (observer_) {
                observer_->timetableRow(day);
            }
            if (day.missesATime()) {
                ++daysWithoutTime;
                if (!firstWithoutTime.isValid()) {
                    firstWithoutTime = date;
                }
                lastWithoutTime = date;
            }
        }
        writer_.timetableEnd();
        main_.setReportVisible(true);
        // Shown over the finished table, so that the user sees the empty cells.
        if (daysWithoutTime == 1) {
            messages_.show(textForm().digits(
                texts::timetableDayWithoutTime().arg(writer_.dateText(firstWithoutTime))));
        } else if (daysWithoutTime > 1) {
            messages_.show(textForm().digits(texts::timetableDaysWithoutTime().arg(
                QString::number(daysWithoutTime), writer_.dateText(firstWithoutTime),
                writer_.dateText(lastWithoutTime))));
        }
    } catch (const std::exception&) {
    }
}

}  // namespace orvanta
