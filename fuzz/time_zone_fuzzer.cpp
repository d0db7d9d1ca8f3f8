// Feeds arbitrary longitude texts to the time zone rule with both states of
// the round box, in a point and a comma locale. The rule must never throw,
// and whatever it writes must be readable by the calculation that reads it.

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "settings/locale_text.h"
#include "settings/messages.h"
#include "settings/time_zone_rule.h"

namespace {

struct CountingMessages : orvanta::Messages {
    int shown = 0;
    void show(const QString&) override { ++shown; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QLocale point = QLocale::c();
    static const QLocale comma(QLocale::German, QLocale::Germany);
    static const QRegularExpression wholeHours(QStringLiteral("^-?[0-9]+$"));
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    for (const QLocale* locale : {&point, &comma}) {
        for (const bool round : {true, false}) {
            CountingMessages messages;
            const QString zone = orvanta::timeZoneFromLongitude(text, round, messages, *locale);
            if (messages.shown > 1 || (messages.shown == 1 && !zone.isEmpty())) {
                std::abort();  // an error gives one message and the empty text
            }
            if (zone.isEmpty()) {
                continue;
            }
            if (round && !wholeHours.match(zone).hasMatch()) {
                std::abort();
            }
            try {
                orvanta::parseNumber(zone, *locale);
            } catch (const orvanta::ConversionError&) {
                std::abort();  // the calculation could not read it back
            }
        }
    }
    return 0;
}
