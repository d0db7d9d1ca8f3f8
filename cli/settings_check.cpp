/*
 * Tries the readers on the settings and keeps only whether they threw, handing back the fault as
 * text. Both checks go through faultOf, and the fuller one adds a test of the zone. The first
 * fault found ends the check, so one line comes back at most.
 */
#include "cli/settings_check.h"

#include "calendar/zone_offset.h"
#include "cli/cli_texts.h"
#include "cli/stream_views.h"
#include "settings/calc_settings.h"
#include "settings/qibla_text.h"

namespace orvanta {
namespace {

// An exception of another type is not caught here and reaches the caller.
template <typename Read> std::optional<QString> faultOf(Read read) {
    try {
        read();
    } catch (const FieldConversionError& e) {
        // The field's own line; the reader's "'x' is not a valid floating
        // point value" alone would not say which option it was.
        return e.fieldLine();
    } catch (const RangeError& e) {
        return QString::fromStdString(e.what());
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> coordinateFault(const CommandLineSettings& settings, const QLocale& locale) {
    return faultOf([&] { readQibla(settings.latitudeText(), settings.longitudeText(), locale); });
}

std::optional<QString> settingsFault(const CommandLineSettings& settings, const QLocale& locale) {
    if (std::optional<QString> fault = faultOf([&] { readCalcSettings(settings, locale); })) {
        return fault;
    }
    if (settings.summerTime()) {
        // Trimmed first, so a zone of spaces alone counts as missing, not unknown.
        const QString zone = settings.zoneText().trimmed();
        if (zone.isEmpty()) {
            return cli_texts::zoneMissing;
        }
        try {
            zoneFromText(zone);
        } catch (const UnknownZoneError&) {
            return cli_texts::zoneUnknown.arg(zone);
        }
    }
    return std::nullopt;
}

} // namespace orvanta
