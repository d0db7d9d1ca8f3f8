/*
 * Converts a reply body to UTF-8 and feeds it to nlohmann's SAX parser, which calls a handler for
 * the values and brackets in document order. The handler writes scalars to consecutive entries and
 * keeps a stack of open containers, so it knows where a value stands without building a document
 * tree. The same callbacks note a refusal and whether both coordinates came. A callback that
 * returns false ends the parse, and the text left in the handler becomes the exception's message.
 */
#include "geolocation/geo_reply_reader.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "geolocation/geo_texts.h"
#include "settings/locale_text.h"

namespace orvanta {
namespace {

using json = nlohmann::json;

// The JSON reader wants UTF-8; a reply that declares another charset is
// decoded by that charset first.
QByteArray asUtf8(const QByteArray& body, const QString& contentType) {
    // The capture ends at a quote, semicolon or space: charset="ISO-8859-1" gives ISO-8859-1.
    static const QRegularExpression charsetParam(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = charsetParam.match(contentType);
    if (!match.hasMatch()) {
        return body;
    }
    const QString charset = match.captured(1).toLower();
    // ASCII is a subset of UTF-8, so these bodies need no conversion.
    if (charset == u"utf-8" || charset == u"utf8" || charset == u"us-ascii") {
        return body;
    }
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid()) {
        return body;  // an unknown charset: JSON's own encoding is the best guess
    }
    return QString(decoder.decode(body)).toUtf8();
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// nlohmann prefixes its messages with an internal id ("[json.exception...] ")
// that means nothing to a user.
QString readableParseError(const char* what) {
    QString text = QString::fromUtf8(what);
    // For example, "[json.exception.parse_error.101] parse error" becomes "parse error".
    static const QRegularExpression id(
        QStringLiteral("^\\[json\\.exception\\.[a-z_]+\\.\\d+\\]\\s*"));
    text.remove(id);
    return text;
}

// One instance serves one parse, because position and flags are not reset. The locale and the
// location are held by reference and must outlive it.
class PositionalReader {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    PositionalReader(const QLocale& locale, GeoLocation& location)
        : locale_(locale), location_(location) {}

    bool null() { return scalar(texts::nullText, Kind::Other); }
    bool boolean(bool value) {
        return scalar(value ? texts::trueText : texts::falseText,
                      value ? Kind::Other : Kind::False);
    }
    // Negative integers arrive here, the others in number_unsigned. Neither goes through the
    // locale, unlike fractions.
    bool number_integer(number_integer_t value) {
        return scalar(QString::number(value), Kind::Number);
    }
    bool number_unsigned(number_unsigned_t value) {
        return scalar(QString::number(value), Kind::Number);
    }
    bool number_float(number_float_t value, const string_t& raw) {
        // An integer too long for 64 bits arrives here; it keeps its digits.
        if (raw.find_first_of(".eE") == std::string::npos) {
            return scalar(fromUtf8(raw), Kind::Number);
        }
        return scalar(formatNumber(value, locale_), Kind::Number);
    }
    bool string(string_t& value) { return scalar(fromUtf8(value), Kind::Text); }
    bool binary(binary_t&) { return true; }  // JSON text has no binary values

    bool start_object(std::size_t) { return open(false); }
    bool start_array(std::size_t) { return open(true); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    // The parser reports a name before its value, so the innermost frame is an object here, and
    // the name stays current until the next one.
    bool key(string_t& name) {
        stack_.back().key = std::move(name);
        return true;
    }

    // Reached for malformed input. A stop requested by open() does not pass through here, so
    // open() sets error_ itself.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        error_ = readableParseError(error.what());
        return false;
    }

    const QString& error() const { return error_; }
    GeoReplySummary summary() const {
        return {refusal_, latitudeGiven_ && longitudeGiven_};
    }

private:
    enum class Kind { Other, False, Number, Text };

    struct Frame {
        bool array = false;
        bool skipped = false;    // inside a language after the first
        bool languages = false;  // the array location.languages
        bool serviceError = false;
        std::size_t elements = 0;
        std::string key;  // the last property name, in an object
    };

    // Counts the value about to start in the innermost container and says
    // whether its scalars are skipped.
    bool enterValue() {
        // A document that is one bare scalar has no container to count in; its value goes to entry
        // 0.
        if (stack_.empty()) {
            return false;
        }
        Frame& frame = stack_.back();
        // The index is the count before this value: in location.languages the first element gets 0
        // and is kept, the second gets 1 and is skipped.
        const std::size_t index = frame.elements++;
        return frame.skipped || (frame.languages && index >= 1);
    }

    bool atTopLevelKey(const char* name) const {
        return stack_.size() == 1 && !stack_[0].array && stack_[0].key == name;
    }

    // Takes the next entry for a value and checks its place for the summary. For
    // {"a":"x","b":{"c":5},"d":7} the entries 0 to 2 become "x", "5" and "7"; the object itself
    // takes none.
    bool scalar(const QString& text, Kind kind = Kind::Other) {
        const bool skipped = enterValue();
        // The literal false counts, the text "false" does not. Without an error object the
        // refusal's three texts stay empty.
        if (atTopLevelKey("success") && kind == Kind::False) {
            refusal_.emplace();
        }
        // Null, booleans and blank text are no coordinate. If a name occurs twice, the later
        // scalar decides.
        const bool coordinate =
            kind == Kind::Number || (kind == Kind::Text && !text.trimmed().isEmpty());
        if (atTopLevelKey("latitude")) {
            latitudeGiven_ = coordinate;
        } else if (atTopLevelKey("longitude")) {
            longitudeGiven_ = coordinate;
        }
        // A depth of two limits this to direct members of the error object. open() filled refusal_
        // when it marked the frame, so it can be dereferenced.
        if (stack_.size() == 2 && stack_[1].serviceError) {
            if (stack_[1].key == "code") {
                refusal_->code = text;
            } else if (stack_[1].key == "type") {
                refusal_->type = text;
            } else if (stack_[1].key == "info") {
                refusal_->info = text;
            }
        }
        // Once entry 21 is written, further scalars are still parsed, so a late refusal,
        // coordinate or syntax error is noticed.
        if (!skipped && position_ < geo::timeZone) {
            location_[position_++] = text;
        }
        return true;
    }

    bool open(bool array) {
        // With 256 containers open, the next one is refused.
        if (stack_.size() >= maxReplyDepth) {
            error_ = texts::nestingTooDeep.arg(maxReplyDepth);
            return false;
        }
        Frame frame;
        frame.array = array;
        // This must run before the push: it counts the new container in its parent and inherits
        // the parent's skipping, so everything nested in a second language is skipped too.
        frame.skipped = enterValue();
        if (array) {
            // The new array is not on the stack yet, so the two frames are the outermost object
            // and its "location" object.
            frame.languages = stack_.size() == 2 && !stack_[0].array &&
                              stack_[0].key == "location" && !stack_[1].array &&
                              stack_[1].key == "languages";
        } else if (atTopLevelKey("error")) {
            frame.serviceError = true;
            if (!refusal_) {
                refusal_.emplace();
            }
        }
        stack_.push_back(std::move(frame));
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }

    const QLocale& locale_;
    GeoLocation& location_;
    std::size_t position_ = 0;
    std::vector<Frame> stack_;
    std::optional<ServiceRefusal> refusal_;
    bool latitudeGiven_ = false;
    bool longitudeGiven_ = false;
    QString error_;
};

}  // namespace

GeoReplySummary readGeoReply(const QByteArray& body, const QString& contentType,
                             const QLocale& locale, GeoLocation& location) {
    const QByteArray text = asUtf8(body, contentType);
    PositionalReader reader(locale, location);
    // Parsing is strict by default, so text after the document is an error as well. Entries beyond
    // the last scalar keep what the caller had in them.
    if (!json::sax_parse(text.cbegin(), text.cend(), &reader)) {
        throw GeoReplyError(reader.error().toStdString());
    }
    return reader.summary();
}

}  // namespace orvanta
