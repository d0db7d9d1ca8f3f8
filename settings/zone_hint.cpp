#include "settings/zone_hint.h"

#include "settings/locale_text.h"
#include "settings/texts.h"
#include "calendar/zone_offset.h"

#include <cmath>
#include <cstdlib>

namespace orvanta {

QString utcOffsetText(double hours) {
    // Zones keep whole minutes; the edit's hours may carry a float's noise.
    const long minutes = std::lround(hours * 60.0);
    const long whole = std::labs(minutes);
    QString amount = QString::number(whole / 60);
    if (whole % 60 != 0) {
        amount += QStringLiteral(":%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    }
    return texts::zoneHintOffset.arg(minutes < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                                     amount);
}

QString zoneHintText(const ZoneHintInput& input, const QLocale& locale, const QString& form) {
    if (input.zone.isEmpty() || input.summerTime || !input.date.isValid()) {
        return {};
    }
    double clocks = 0.0;
    try {
        clocks = offsetAtLocalNoon(zoneFromText(input.zone), input.date);
    } catch (const UnknownZoneError&) {
        return {};
    }
    try {
        const double written = parseNumber(input.timeZoneText, locale);
        // Within half a minute is the same offset: "5.5" against 5:30.
        if (std::abs(written - clocks) * 60.0 < 0.5) {
            return {};
        }
    } catch (const ConversionError&) {
        // Half-typed or wrong: the calculation will say so; the clocks are
        // still worth knowing.
    }
    return form.arg(input.city, utcOffsetText(clocks), shortDateText(input.date, locale),
                    input.zone);
}

} // namespace orvanta
