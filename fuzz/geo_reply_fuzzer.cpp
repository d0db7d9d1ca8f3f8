// Feeds arbitrary bodies to the reply reader and to the whole reply handler,
// in a point and a comma locale. Besides the sanitizers' findings, a broken
// promise of the reader or the handler stops the run.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>

#include "geolocation/geo_detection.h"
#include "geolocation/geo_reply_reader.h"
#include "geolocation/geo_texts.h"
#include "geolocation/geo_view.h"
#include "settings/messages.h"

namespace {

using namespace orvanta;

struct CountingMessages : Messages {
    int shown = 0;
    bool jsonError = false;
    void show(const QString& text) override {
        ++shown;
        jsonError = jsonError || text.startsWith(texts::jsonError);
    }
};

struct NullView : GeoView {
    bool switchShown = false;
    void hideLocationCardSwitch() override { switchShown = false; }
    void showLocationCardSwitch(const QString&) override { switchShown = true; }
    void setCityGridRowCount(int rows) override {
        if (rows != 3) {
            std::abort();
        }
    }
    void setCityGridCell(int row, int column, const QString&) override {
        if (row != 1 || column < 0 || column > 4) {
            std::abort();
        }
    }
    bool roundTimeZone() const override { return true; }
    // No world.db here: a detected place has no zone to take.
    QString nearestTimeZone(double, double) override { return {}; }
    void setCityGridZone(int row, const QString&) override {
        if (row != 1) {
            std::abort();
        }
    }
    void setZoneText(const QString&) override {}
    std::optional<int> placeElevation(const QString&, const QString&, double, double) override {
        return std::nullopt;
    }
    void setCityGridElevation(int row, std::optional<int>) override {
        if (row != 1) {
            std::abort();
        }
    }
};

void readOnce(const QByteArray& body, const QLocale& locale) {
    GeoLocation entries;
    entries.fill(QStringLiteral("untouched"));
    try {
        readGeoReply(body, QStringLiteral("application/json"), locale, entries);
    } catch (const GeoReplyError&) {
        // a refused body is an expected outcome
    }
    if (entries[geo::timeZone] != u"untouched") {
        std::abort();  // entry 22 belongs to the time zone rule
    }
}

void handleOnce(const QByteArray& body, const QLocale& locale) {
    HttpReply reply;
    reply.status = 200;
    reply.body = body;
    NullView view;
    CountingMessages messages;
    GeoLocation location;
    // Never throws: every fault must end as a message.
    applyGeoReply(reply, view, messages, location, locale);
    if (view.switchShown && messages.jsonError) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QLocale point = QLocale::c();
    static const QLocale comma(QLocale::German, QLocale::Germany);
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QLocale* locale : {&point, &comma}) {
        readOnce(body, *locale);
        handleOnce(body, *locale);
    }
    return 0;
}
