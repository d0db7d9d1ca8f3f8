#include "cli/stream_views.h"

#include <QTimeZone>

#include "cli/argument_rules.h"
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
      country_(texts::countryStart),
      zone_(QString::fromUtf8(QTimeZone::systemTimeZoneId())) {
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

namespace {

// Sets a control's value and runs its change handler, which a control runs
// only when the value changes: an edit fires no change event when its text
// stays the same, nor a combo when its item stays selected.
template <typename Handler>
void change(QString& value, const QString& to, Handler handler) {
    if (value != to) {
        value = to;
        handler();
    }
}

}  // namespace

void CommandLineSettings::setIshaMinutesText(const QString& text) {
    setParameterText(CustomParameter::IshaMinutes, text);
}

void CommandLineSettings::setParameterText(CustomParameter which, const QString& text) {
    change(parameters_[static_cast<std::size_t>(which)], text, [this] { applyParameters(); });
}

void CommandLineSettings::setLatitudeText(const QString& text) {
    change(latitude_, text, [this] { highLatFromView(*this, calc_); });
}

void CommandLineSettings::setCalcMethodItem(const QString& item) {
    change(calcMethod_, item, [this] { applyParameters(); });
}

void CommandLineSettings::setAsrJuristicItem(const QString& item) {
    change(asrJuristic_, item, [this] { asrFromView(*this, calc_); });
}

void CommandLineSettings::setHighLatItem(const QString& item) {
    change(highLat_, item, [this] { highLatFromView(*this, calc_); });
}

StreamReportView::StreamReportView(QTextStream* memo, QDate date, QString dayCount)
    : memo_(memo), date_(date), dayCount_(std::move(dayCount)) {}

void StreamReportView::appendReportLine(const QString& line) {
    // A city name from the user or from world.db may hold escape sequences
    // that a terminal would obey.
    if (memo_) {
        *memo_ << printableText(line) << '\n';
    }
}

void StreamMessages::show(const QString& text) {
    out_.flush();
    err_ << printableText(text);
    if (!text.endsWith(QLatin1Char('\n'))) {
        err_ << '\n';
    }
    err_.flush();
    ++shown_;
}

}  // namespace orvanta
