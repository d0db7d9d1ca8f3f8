/*
 * Turns values of a detected location and the reply to the flag request into plain results: a yes
 * or no, a picture address, the picture's bytes.
 */
#include "geolocation/location_card_rules.h"

#include <QUrl>

#include "geolocation/geo_texts.h"
#include "geolocation/http_client.h"
#include "settings/locale_text.h"
#include "settings/messages.h"

namespace orvanta {

std::optional<bool> isEuFromText(const QString& text, Messages& messages, const QLocale& locale) {
    // parseNumber throws on text that is no number, and only then are the words tried: "0" gives
    // false, "2" true.
    try {
        return parseNumber(text, locale) != 0;
    } catch (const ConversionError&) {
        // not a number: try the words
    }
    if (text.compare(texts::trueText, Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(texts::falseText, Qt::CaseInsensitive) == 0) {
        return false;
    }
    messages.show(texts::notBoolean.arg(text));
    return std::nullopt;
}

QString flagAddress(const GeoLocation& location, const GeoConfig& config) {
    // StrictMode leaves a malformed address invalid instead of mending it; that, another scheme or
    // a missing host gives the configured picture.
    const QUrl url(location[geo::countryFlag], QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty()) {
        return location[geo::countryFlag];
    }
    return config.flagUrl;
}

QByteArray flagPicture(HttpReply reply) {
    if (reply.status != 200) {
        return {};
    }
    return std::move(reply.body);
}

}  // namespace orvanta
