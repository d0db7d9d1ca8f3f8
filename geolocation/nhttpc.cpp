/*
 * Wraps one libcurl handle in a blocking GET that either returns a complete reply or throws
 * HttpError. Each get() resets the handle, sets its options again, lets writeBody collect the body
 * in a Sink on the stack, and then builds the reply or the error text from what curl reports. The
 * handle is the state that requests share, and curl allows no handle to be used by two threads at
 * once, so one NHTTPC serves one request at a time.
 */
#include "geolocation/nhttpc.h"

#include <curl/curl.h>

#include <mutex>

#include "geolocation/geo_texts.h"

namespace orvanta {
namespace {

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// curl reports an aborted write the same way whatever the cause, so `overflowed` records that the
// limit was the reason.
struct Sink {
    QByteArray body;
    std::size_t limit = 0;
    bool overflowed = false;
};

extern "C" std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* userdata) {
    auto* sink = static_cast<Sink*>(userdata);
    const std::size_t n = size * count;
    // The body never grows past the limit, so this subtraction cannot wrap. With a limit of 1000
    // and 900 bytes held, a block of 100 still fits and one of 101 stops the transfer.
    if (n > sink->limit - static_cast<std::size_t>(sink->body.size())) {
        sink->overflowed = true;
        return 0;  // aborts the transfer
    }
    sink->body.append(data, static_cast<qsizetype>(n));
    return n;
}

void globalInit() {
    // curl_global_init is not thread-safe; run it once before the first handle.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Reports busy for the length of a scope, so the closing false also comes when get() throws. The
// hook is called from a destructor too, so it must not throw: that would end the program.
class BusyGuard {
public:
    explicit BusyGuard(const std::function<void(bool)>& hook) : hook_(hook) {
        if (hook_) {
            hook_(true);
        }
    }
    ~BusyGuard() {
        if (hook_) {
            hook_(false);
        }
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    // A reference, not a copy: the hook must outlive the guard.
    const std::function<void(bool)>& hook_;
};

}  // namespace

struct NHTTPC::Handle {
    struct Deleter {
        void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    };
    std::unique_ptr<CURL, Deleter> curl;
};

QString withoutQuery(const QString& url) {
    qsizetype end = url.indexOf(u'?');
    const qsizetype hash = url.indexOf(u'#');
    // A "?" after a "#" belongs to the fragment, so the earlier of the two marks is the cut:
    // "/p?k=1#f" and "/p#a?b" both become "/p". With neither mark the address comes back whole.
    if (end < 0 || (hash >= 0 && hash < end)) {
        end = hash;
    }
    return end < 0 ? url : url.left(end);
}

QString NHTTPC::userAgent() { return QStringLiteral("Orvanta/" ORVANTA_VERSION); }

NHTTPC::NHTTPC(std::chrono::milliseconds connectTimeout, std::chrono::seconds transferTimeout)
    : handle_(std::make_unique<Handle>()), connectTimeout_(connectTimeout),
      transferTimeout_(transferTimeout) {
    globalInit();
    handle_->curl.reset(curl_easy_init());
    if (!handle_->curl) {
        throw HttpError("The HTTP library could not be started");
    }
}

// Defined here because the unique_ptr can delete a Handle only where its type is complete; the
// header merely declares it.
NHTTPC::~NHTTPC() = default;

HttpReply NHTTPC::get(const QString& url, std::size_t maxBodyBytes) {
    // Declared first, so destroyed last: the hook hears false after the other locals are gone.
    BusyGuard busy(busyChanged);
    CURL* curl = handle_->curl.get();
    // One handle for every request keeps connections and TLS sessions for
    // reuse, but no option of an earlier request may leak into this one.
    curl_easy_reset(curl);

    const QByteArray address = url.toUtf8();
    const QByteArray agent = userAgent().toUtf8();
    // curl keeps only the pointer to this list, so it must live until the transfer is over.
    Slist headers(curl_slist_append(nullptr, "Content-Type: application/json"));
    char errorText[CURL_ERROR_SIZE] = {};
    Sink sink;
    sink.limit = maxBodyBytes;

    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Refuses a reply whose announced length is too large before its body is read; writeBody
    // catches those that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    // Signals cannot interrupt name resolution in a program with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
    // Less than 1 byte per second for the whole of transferTimeout_ aborts. No limit on the total
    // time is set, so a slow transfer that keeps moving may last longer than that.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(transferTimeout_.count()));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect makes the transfer fail, which ends in HttpError like other failures.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // A redirect may not take a request that started over TLS to plain HTTP.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     address.startsWith("https:") ? "https" : "http,https");

    const CURLcode code = curl_easy_perform(curl);
    // These point into this call's frame; the handle outlives it.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    const QString shownUrl = withoutQuery(url);
    if (code != CURLE_OK) {
        QString reason;
        if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
            reason = texts::replyTooLarge.arg(maxBodyBytes);
        } else {
            // curl does not fill the buffer for every error; it was zeroed above, so an empty
            // first character means the general text for the code is used.
            reason = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code))
                         .trimmed();
            // The library's texts name hosts, not queries; this keeps it so.
            const qsizetype query = url.indexOf(u'?');
            if (query >= 0) {
                reason.replace(url.mid(query), QString());
            }
        }
        throw HttpError(texts::transportError.arg(reason, shownUrl).toStdString());
    }

    HttpReply reply;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    // The string belongs to the handle and goes with its next use, so it is copied into the reply
    // at once.
    const char* type = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) {
        reply.contentType = QString::fromLatin1(type);
    }
    reply.body = std::move(sink.body);
    return reply;
}

}  // namespace orvanta
