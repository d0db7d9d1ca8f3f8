/*
 * Lets the calculation run without windows: settings are held as plain values, report lines go to
 * a stream and messages to the error stream. The settings are filled first and then read, while
 * the other two classes carry the output. StreamMessages also counts what it shows, and the
 * commands take their exit status from that count.
 */
#include "cli/stream_views.h"

#include "cli/argument_rules.h"
#include "cli/cli_texts.h"
#include "settings/locale_text.h"
#include "settings/texts.h"

#include <QTimeZone>

namespace orvanta {

// Members are initialised in declaration order, so calcMethod_ and the still empty typed_ must
// stay declared before parameters_, which is computed from them.
CommandLineSettings::CommandLineSettings(const QLocale& locale)
    : locale_(locale),
      latitude_(localeNumberText(texts::latitudeStart, locale)),
      longitude_(localeNumberText(texts::longitudeStart, locale)),
      timeZone_(localeNumberText(texts::timeZoneStart, locale)),
      calcMethod_(texts::calcMethodItems.value(texts::calcMethodStart)),
      asrJuristic_(texts::asrJuristicItems.value(0)),
      highLat_(texts::highLatItems.value(0)),
      city_(texts::cityStart),
      country_(texts::countryStart),
      zone_(QString::fromUtf8(QTimeZone::systemTimeZoneId())),
      parameters_(typedParameters(calcMethod_, typed_, locale)),
      elevation_(localeNumberText(texts::elevationStart, locale)) {}

QString CommandLineSettings::parameterText(CustomParameter which) const {
    return parameters_.texts[static_cast<std::size_t>(which)];
}

// typed_ is kept, so parameter texts set earlier are passed in again with the new method.
void CommandLineSettings::setCalcMethodItem(const QString& item) {
    calcMethod_ = item;
    parameters_ = typedParameters(calcMethod_, typed_, locale_);
}

void CommandLineSettings::setParameterText(CustomParameter which, const QString& text) {
    typed_[static_cast<std::size_t>(which)] = text;
    parameters_ = typedParameters(calcMethod_, typed_, locale_);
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

void StreamMessages::showFailure(const QString& /*windowText*/, const QString& cause) {
    show(cli_texts::errorPrefix + cause);
}

void StreamMessages::note(const QString& text) {
    out_.flush();
    err_ << printableText(text) << '\n';
    err_.flush();
}

void StreamMessages::show(const QString& text) {
    out_.flush();
    err_ << printableText(text);
    // A text that brings its own final line break gets no second one, which would leave a blank
    // line.
    if (!text.endsWith(QLatin1Char('\n'))) {
        err_ << '\n';
    }
    err_.flush();
    ++shown_;
}

}  // namespace orvanta
