/*
 * Checks how readGeoReply turns a JSON body into the flat array of text entries. Many tests go
 * through read(), which resets the array first and returns only the entries. Tests that need a
 * preset array, the thrown error or the returned refusal call readGeoReply themselves, after
 * filling the array with "0" so that an entry the reader wrote can be told from one it left alone.
 * The entries expected of a whole place reply come from the shared fixture.
 */
#include "geolocation/geo_reply_reader.h"

#include <gtest/gtest.h>

#include <array>

#include <QStringDecoder>
#include <QStringEncoder>

#include "geo_reply_fixture.h"
#include "geolocation/geo_texts.h"
#include "support/qt_printers.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

// The case tables hold references to these two, so they live at namespace scope. German differs
// where it matters here: its decimal separator is a comma.
const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);

// Entries that the body does not reach come back as "0", the text resetGeoLocation leaves. An
// exception from readGeoReply passes through to the test.
GeoLocation read(const QByteArray& body, const QLocale& locale = english,
                 const QString& contentType = QStringLiteral("application/json")) {
    GeoLocation entries;
    resetGeoLocation(entries);
    readGeoReply(body, contentType, locale, entries);
    return entries;
}

TEST(ReadGeoReply, TextFormOfEachKindOfValue) {
    struct Case {
        const char* json;
        const QLocale& locale;
        const char* text;
    };
    // Fractions come out with at most 15 significant digits and no trailing zeros:
    // 0.1234567890123456789 gives 0.123456789012346, and 48.0 gives 48. Integers keep every digit,
    // also beyond 18446744073709551615, which is 2^64 - 1.
    const Case cases[] = {
        {R"("Al \"Fahahil\"\n\u00e9")", english, "Al \"Fahahil\"\né"},
        {R"("")", english, ""},
        {"285787", english, "285787"},
        {"-12", english, "-12"},
        {"18446744073709551615", english, "18446744073709551615"},
        // Past 64 bits the reader sees a float; the digits must survive.
        {"123456789012345678901234567890", english, "123456789012345678901234567890"},
        {"29.0825", english, "29.0825"},
        {"29.0825", german, "29,0825"},
        {"-73.90", english, "-73.9"},
        {"1.5e3", english, "1500"},
        {"48.0", english, "48"},
        {"0.1234567890123456789", english, "0.123456789012346"},
        {"1e-7", english, "1E-07"},
        {"1000000.5", german, "1000000,5"},  // no group separator
        {"true", english, "True"},
        {"false", english, "False"},
        {"null", english, "(empty)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The array around the value makes a bare scalar land in entry 0. Entry 1 must keep the
        // reset text, which shows that one value fills just one entry.
        const GeoLocation entries = read(QByteArray("[") + c.json + "]", c.locale);
        EXPECT_EQ(entries[0], QString::fromUtf8(c.text));
        EXPECT_EQ(entries[1], u"0");
    }
}

TEST(ReadGeoReply, PlacesValuesByPositionAtAnyDepthWhateverTheKey) {
    const GeoLocation entries =
        read(R"({"a": {"b": [1, {"c": "x"}], "d": []}, "": null, "e": [[[true]]]})");
    // Only scalars take a place, in document order: 1, "x", null and true fill entries 0 to 3. The
    // empty array under "d" takes none.
    GeoLocation expected = testing::filled("0");
    expected[0] = u"1"_s;
    expected[1] = u"x"_s;
    expected[2] = u"(empty)"_s;
    expected[3] = u"True"_s;
    EXPECT_EQ(entries, expected);
}

TEST(ReadGeoReply, LanguagesDecideWhereTheLaterValuesGo) {
    GeoLocation oneLanguage = testing::placeEntries();
    oneLanguage[geo::timeZone] = u"0"_s;  // derived later, never read
    EXPECT_EQ(read(testing::placeReply()), oneLanguage);

    // Further languages are skipped, so is_eu stays in entry 21.
    EXPECT_EQ(read(testing::placeReply(R"([
        {"code": "ar", "name": "Arabic", "native": "العربية"},
        {"code": "en", "name": "English", "native": "English"},
        {"code": "fr", "name": "French", "native": "Français", "extra": [1, 2]}])")),
              oneLanguage);

    // No language: the five values after the array move up by three.
    GeoLocation shifted = oneLanguage;
    // Entries 14 to 16 held code, name and native of the language. Without them the flag address
    // moves from 17 to 14, and is_eu from 21 to 18.
    for (std::size_t i = 14; i <= 18; ++i) {
        shifted[i] = oneLanguage[i + 3];
    }
    // No values are left for the last three places, so they keep the reset text.
    shifted[19] = shifted[20] = shifted[21] = u"0"_s;
    EXPECT_EQ(read(testing::placeReply("[]")), shifted);
}

// The first array has the right key but the wrong parent, the second the right parent but another
// key, so neither condition is enough alone.
TEST(ReadGeoReply, OnlyTheLanguagesOfTheLocationObjectAreCutShort) {
    // The same array elsewhere is an ordinary array: every value takes a place.
    const GeoLocation entries =
        read(R"({"languages": [{"code": "ar"}, {"code": "en"}],
                 "location": {"other": [{"code": "de"}, {"code": "fr"}]}})");
    EXPECT_EQ(entries[0], u"ar");
    EXPECT_EQ(entries[1], u"en");
    EXPECT_EQ(entries[2], u"de");
    EXPECT_EQ(entries[3], u"fr");
}

TEST(ReadGeoReply, ValuesPastEntry21AreIgnored) {
    QByteArray body = "[";
    for (int i = 1; i <= 40; ++i) {
        body += QByteArray::number(i) + (i < 40 ? "," : "]");
    }
    // Filled by hand instead of through read(), because the marker in the time zone entry has to
    // be there before the reading starts.
    GeoLocation entries = testing::filled("0");
    entries[geo::timeZone] = u"kept"_s;
    readGeoReply(body, {}, english, entries);
    // Counting starts at 1, so entry i holds i + 1: entry 21 gets 22, and the numbers 23 to 40 are
    // dropped.
    for (std::size_t i = 0; i < 22; ++i) {
        EXPECT_EQ(entries[i], QString::number(i + 1));
    }
    EXPECT_EQ(entries[geo::timeZone], u"kept");
}

TEST(ReadGeoReply, BadBodiesFailWithAReadableMessageAndKeepWhatWasRead) {
    struct Case {
        QByteArray body;
        const char* message;  // a part of it
        int read;             // entries written before the fault
    };
    // The third body breaks off after two complete values, so entries 0 and 1 are written. In the
    // fourth the object is complete, and its one value is stored before the trailing text is met.
    const Case cases[] = {
        {"<!DOCTYPE html><html><body>Bad gateway</body></html>", "syntax error", 0},
        {"", "unexpected end of input", 0},
        {R"({"ip": "1.2.3.4", "type": "ipv4", "continent_code": )", "unexpected end of input", 2},
        {R"({"ip": "1.2.3.4"} trailing)", "expected end of input", 1},
        {"[\"\xff\"]", "invalid", 0},  // not UTF-8
        {QByteArray(100000, '['), "deeper than 256 levels", 0},
    };
    for (const Case& c : cases) {
        // Cut to 60 bytes because one of the bodies is 100000 bytes long.
        SCOPED_TRACE(c.body.left(60).toStdString());
        GeoLocation entries = testing::filled("0");
        try {
            readGeoReply(c.body, {}, english, entries);
            ADD_FAILURE() << "no error";
        } catch (const GeoReplyError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // This is the tag with which nlohmann/json opens its own messages; it must not reach
            // the reader of the message.
            EXPECT_EQ(std::string(e.what()).find("[json.exception"), std::string::npos);
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // An entry must have changed exactly when its index is below the count. With a count
            // of 2, entries 0 and 1 differ from "0" and the others do not.
            EXPECT_EQ(entries[i] != u"0", static_cast<int>(i) < c.read) << i;
        }
    }
}

TEST(ReadGeoReply, NestingUpToTheLimitIsRead) {
    // Exactly maxReplyDepth brackets are still accepted; the string inside them does not count as
    // a further level.
    const QByteArray deep =
        QByteArray(maxReplyDepth, '[') + "\"x\"" + QByteArray(maxReplyDepth, ']');
    EXPECT_EQ(read(deep)[0], u"x");
}

TEST(ReadGeoReply, HonoursTheCharsetTheReplyDeclares) {
    // Latin-1 writes the ç as the single byte E7, which is not valid UTF-8 before an "a", so the
    // text comes out right only if the declared charset is used.
    const QByteArray latin1 = QStringEncoder(QStringEncoder::Latin1)(u"[\"Fran\u00e7ais\"]"_s);
    EXPECT_EQ(read(latin1, english, u"application/json; charset=ISO-8859-1"_s)[0], u"Français");
    const QByteArray utf8 = u"[\"Fran\u00e7ais\"]"_s.toUtf8();
    EXPECT_EQ(read(utf8, english, u"application/json; charset=\"UTF-8\""_s)[0], u"Français");
    EXPECT_EQ(read(utf8, english, u"application/json"_s)[0], u"Français");
}

TEST(ReadGeoReply, RecognisesTheServicesOwnErrorReply) {
    struct Case {
        const char* body;
        // code, type, info
        std::optional<std::array<const char*, 3>> refusal;
    };
    // Either a false "success" or an "error" object at the top level is enough for a refusal. A
    // missing field gives an empty text, like the type in the second case, where the nested "info"
    // must not replace the outer one.
    const Case cases[] = {
        {R"({"success": false, "error": {"code": 101, "type": "invalid_access_key",
             "info": "You have not supplied a valid API Access Key."}})",
         std::array{"101", "invalid_access_key", "You have not supplied a valid API Access Key."}},
        {R"({"error": {"code": 105, "info": "Access Restricted - no HTTPS", "x": {"info": "no"}}})",
         std::array{"105", "", "Access Restricted - no HTTPS"}},
        {R"({"success": false})", std::array{"", "", ""}},
        // Not at the top level, or not false: a place like any other.
        {R"({"location": {"success": false, "error": {"code": 1}}})", std::nullopt},
        {R"({"success": true, "ip": "1.2.3.4"})", std::nullopt},
        {R"({"error": "text"})", std::nullopt},
        {R"([false, {"error": {}}])", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        GeoLocation entries = testing::filled("0");
        const std::optional<ServiceRefusal> refusal =
            readGeoReply(c.body, {}, english, entries).refusal;
        // An ASSERT, because the lines below dereference c.refusal on the strength of refusal
        // alone.
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->code, QString::fromUtf8((*c.refusal)[0]));
            EXPECT_EQ(refusal->type, QString::fromUtf8((*c.refusal)[1]));
            EXPECT_EQ(refusal->info, QString::fromUtf8((*c.refusal)[2]));
        }
    }
}

}  // namespace
}  // namespace orvanta
