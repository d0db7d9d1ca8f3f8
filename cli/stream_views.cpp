#include "cli/stream_views.h"

#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings/texts.h"

namespace orvanta {

CommandLineSettings::CommandLineSettings(PrayerCalculator& calc, const QLocale& locale)
    : calc_(calc),
      locale_(locale),
      latitude_(localeNumberText(texts::latitudeStart, locale)),
      longitude_(localeNumberText(texts::longitudeStart, locale)),
      timeZone_(localeNumberText(texts::timeZoneStart, locale)),
      calcMethod_(texts::calcMethodItems.value(texts::calcMethodStart)),
      asrJuristic_(texts::asrJuristicItems.value(0)),
      highLat_(texts::highLatItems.value(0)),
      city_(texts::cityStart),
      country_(texts::countryStart) {
    for (CustomParameter which : customParameterOrder) {
        parameters_[static_cast<std::size_t>(which)] =
            localeNumberText(texts::parameterStart(which), locale);
    }
}

QString CommandLineSettings::parameterText(CustomParameter which) const {
    return parameters_[static_cast<std::size_t>(which)];
}

void CommandLineSettings::applyParameters() {
    applyCustomParameters(*this, calc_, locale_);
}

// An edit fires no change event when its text stays the same, and neither
// does a combo when its item stays selected.

void CommandLineSettings::setIshaMinutesText(const QString& text) {
    setParameterText(CustomParameter::IshaMinutes, text);
}

void CommandLineSettings::setParameterText(CustomParameter which, const QString& text) {
    QString& edit = parameters_[static_cast<std::size_t>(which)];
    if (edit == text) {
        return;
    }
    edit = text;
    applyParameters();
}

void CommandLineSettings::setLatitudeText(const QString& text) {
    if (latitude_ == text) {
        return;
    }
    latitude_ = text;
    highLatFromView(*this, calc_);
}

void CommandLineSettings::setCalcMethodItem(const QString& item) {
    if (calcMethod_ == item) {
        return;
    }
    calcMethod_ = item;
    applyParameters();
}

void CommandLineSettings::setAsrJuristicItem(const QString& item) {
    if (asrJuristic_ == item) {
        return;
    }
    asrJuristic_ = item;
    asrFromView(*this, calc_);
}

void CommandLineSettings::setHighLatItem(const QString& item) {
    if (highLat_ == item) {
        return;
    }
    highLat_ = item;
    highLatFromView(*this, calc_);
}

StreamReportView::StreamReportView(QTextStream* memo, QDate date, QString dayCount)
    : memo_(memo), date_(date), dayCount_(std::move(dayCount)) {}

void StreamReportView::appendReportLine(const QString& line) {
    if (memo_) {
        *memo_ << line << '\n';
    }
}

void StreamMessages::show(const QString& text) {
    out_.flush();
    err_ << text;
    if (!text.endsWith(QLatin1Char('\n'))) {
        err_ << '\n';
    }
    err_.flush();
    ++shown_;
}

}  // namespace orvanta
