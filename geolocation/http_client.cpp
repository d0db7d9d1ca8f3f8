/*
 * Performs blocking GET requests with libcurl and turns failures into HttpError. Each request has
 * its own easy and multi handle; a loop alternates between moving data and waiting, while a
 * callback collects the body up to a limit. A cancel token holds the multi handle during the loop,
 * so that another thread can end the wait. Its mutex guards that pointer, and the token must let
 * go of it before the handle is cleaned up. Messages are built from the address without its query.
 */
#include "geolocation/http_client.h"

#include <curl/curl.h>

#include <memory>

#include "geolocation/geo_texts.h"

namespace orvanta {
namespace {

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// State shared between get() and the write callback. The flag tells a body over the limit from
// other write failures, which libcurl reports with the same code.
struct Sink {
    QByteArray body;
    std::size_t limit = 0;
    bool overflowed = false;
};

extern "C" std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* userdata) {
    auto* sink = static_cast<Sink*>(userdata);
    const std::size_t n = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 1000 and
    // 900 bytes stored, a chunk of 100 still fits and one of 101 ends the transfer.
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

// One request's handles. The multi interface lets another thread wake the
// transfer while it waits for the network, which is what makes a cancel
// immediate.
struct Transfer {
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    bool added = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // An easy handle must leave its multi handle before either is cleaned up. The flag stays
        // false when adding failed or was never reached.
        if (added) {
            curl_multi_remove_handle(multi, easy);
        }
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

// Groups libcurl's codes by what the user can be told. Codes not listed, such as too many
// redirects, become Failed.
HttpError::Kind kindOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Kind::TimedOut;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return HttpError::Kind::Unreachable;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return HttpError::Kind::Insecure;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpError::Kind::BadAddress;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpError::Kind::TooLarge;
    default:
        return HttpError::Kind::Failed;
    }
}

QString reasonText(HttpError::Kind kind) {
    switch (kind) {
    case HttpError::Kind::TimedOut:
        return texts::reasonTimedOut;
    case HttpError::Kind::Unreachable:
        return texts::reasonUnreachable;
    case HttpError::Kind::Insecure:
        return texts::reasonInsecure;
    case HttpError::Kind::BadAddress:
        return texts::reasonBadAddress;
    case HttpError::Kind::TooLarge:
        return texts::reasonTooLarge;
    case HttpError::Kind::Cancelled:
        return texts::reasonCancelled;
    case HttpError::Kind::Failed:
        break;
    }
    // Failed ends here, as would a value that matches no case.
    return texts::reasonFailed;
}

}  // namespace

void HttpCancel::cancel() {
    const std::lock_guard lock(mutex_);
    // The flag is set before the wake-up, so the woken loop finds it. Holding the mutex through
    // the wake-up makes detach() wait, which keeps the multi handle alive during the call.
    cancelled_ = true;
    if (multi_) {
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
}

bool HttpCancel::attach(void* multi) {
    const std::lock_guard lock(mutex_);
    // Check and registration share one lock with cancel(): either the cancel is seen here, or
    // cancel() finds the handle and wakes it. The token has room for one transfer at a time.
    if (cancelled_) {
        return false;
    }
    multi_ = multi;
    return true;
}

void HttpCancel::detach() {
    const std::lock_guard lock(mutex_);
    multi_ = nullptr;
}

QString withoutQuery(const QString& url) {
    qsizetype end = url.indexOf(u'?');
    const qsizetype hash = url.indexOf(u'#');
    // Cuts at whichever mark comes first: in "a#b?c" the hash at 1 precedes the question mark at
    // 3, which leaves "a". With neither mark, end stays -1 and the address is returned whole.
    if (end < 0 || (hash >= 0 && hash < end)) {
        end = hash;
    }
    return end < 0 ? url : url.left(end);
}

QString httpFailureMessage(const QString& whatFailed, const HttpError& error) {
    // The library's text is appended after the substitution, so percent signs in it are not taken
    // for placeholders.
    return whatFailed.arg(reasonText(error.kind())) + u'\n' + QString::fromUtf8(error.what());
}

QString HttpClient::userAgent() { return QStringLiteral("Orvanta/" ORVANTA_VERSION); }

HttpClient::HttpClient(std::chrono::milliseconds connectTimeout, std::chrono::seconds transferTimeout)
    : connectTimeout_(connectTimeout), transferTimeout_(transferTimeout) {
    // Runs before any get(), since a client, or the one it was copied from, has passed through
    // here.
    globalInit();
}

// Sets up the handles, runs the transfer, then sorts the outcome into cancelled, failed or
// complete. libcurl reads a time-out of 0 for the whole request as no limit, so the deadline
// should be positive.
HttpReply HttpClient::get(const QString& url, std::size_t maxBodyBytes,
                      std::chrono::milliseconds deadline, HttpCancel* cancel) const {
    const QString shownUrl = withoutQuery(url);
    // Builds the exception without throwing it, so the call sites show the throw.
    const auto fail = [&shownUrl](HttpError::Kind kind, const QString& reason) {
        return HttpError(kind, texts::transportError.arg(reason, shownUrl).toStdString());
    };

    // The handles point into these until they are cleaned up, so these go last.
    const QByteArray address = url.toUtf8();
    const QByteArray agent = userAgent().toUtf8();
    Slist headers(curl_slist_append(nullptr, "Content-Type: application/json"));
    char errorText[CURL_ERROR_SIZE] = {};
    Sink sink;
    sink.limit = maxBodyBytes;

    Transfer transfer;
    if (!transfer.multi || !transfer.easy) {
        throw fail(HttpError::Kind::Failed, texts::httpLibraryFailed);
    }
    CURL* curl = transfer.easy;

    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Refuses a reply by its declared length; writeBody catches one that declares none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    // Signals cannot interrupt name resolution in a program with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
    // Less than one byte per second for the whole transfer time-out aborts the request.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(transferTimeout_.count()));
    // A server that sends one byte a second never trips the low-speed limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(deadline.count()));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Other schemes fail as an unsupported protocol, which kindOf() reports as BadAddress.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // A redirect may not take a request that started over TLS to plain HTTP.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     address.startsWith("https:") ? "https" : "http,https");

    if (curl_multi_add_handle(transfer.multi, curl) != CURLM_OK) {
        throw fail(HttpError::Kind::Failed, texts::httpLibraryFailed);
    }
    transfer.added = true;

    // The token knows the transfer for as long as it runs, and forgets it
    // before the transfer's handles go.
    struct CancelHook {
        HttpCancel* cancel;
        explicit CancelHook(HttpCancel* token) : cancel(token) {}
        CancelHook(const CancelHook&) = delete;
        CancelHook& operator=(const CancelHook&) = delete;
        ~CancelHook() {
            if (cancel) {
                cancel->detach();
            }
        }
    };
    const bool attached = !cancel || cancel->attach(transfer.multi);
    // Declared after the transfer and so destroyed before it, also when an exception leaves the
    // function. A token that refused to attach is not detached.
    const CancelHook hook(attached ? cancel : nullptr);
    // A token cancelled beforehand skips the loop, so nothing is sent.
    bool cancelled = !attached;
    CURLMcode multiCode = CURLM_OK;
    // The wait never outlasts libcurl's own next time-out; this bounds it
    // only where libcurl has none.
    constexpr int longestWaitMs = 1000;
    while (!cancelled) {
        int running = 0;
        multiCode = curl_multi_perform(transfer.multi, &running);
        // This comes before the cancel check below, so a transfer that finishes in this turn
        // counts as finished even if a cancel arrives meanwhile.
        if (multiCode != CURLM_OK || running == 0) {
            break;
        }
        // Returns early on network activity or a wake-up. A wake-up sent just before the call is
        // not lost; it ends this wait at once.
        multiCode = curl_multi_poll(transfer.multi, nullptr, 0, longestWaitMs, nullptr);
        if (multiCode != CURLM_OK) {
            break;
        }
        cancelled = cancel && cancel->cancelled();
    }
    if (cancelled) {
        // Name resolution may still be under way on libcurl's resolver
        // thread; the user asked to stop, so nobody waits for it.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        throw fail(HttpError::Kind::Cancelled, texts::requestCancelled);
    }
    if (multiCode != CURLM_OK) {
        throw fail(HttpError::Kind::Failed,
                   QString::fromUtf8(curl_multi_strerror(multiCode)).trimmed());
    }
    CURLcode code = CURLE_OK;
    int queued = 0;
    // The multi calls report only their own errors; the result of the request itself comes through
    // this message queue.
    while (const CURLMsg* message = curl_multi_info_read(transfer.multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
            code = message->data.result;
        }
    }

    if (code != CURLE_OK) {
        // Checked before kindOf(), because a body stopped by writeBody arrives as a write error
        // and would be reported as Failed.
        if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
            throw fail(HttpError::Kind::TooLarge, texts::replyTooLarge.arg(maxBodyBytes));
        }
        QString reason =
            QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code)).trimmed();
        // The library's texts name hosts, not queries; this keeps it so.
        const qsizetype query = url.indexOf(u'?');
        if (query >= 0) {
            reason.replace(url.mid(query), QString());
        }
        throw fail(kindOf(code), reason);
    }

    HttpReply reply;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    const char* type = nullptr;
    // The pointer belongs to the easy handle, so the text is copied before the transfer is cleaned
    // up. Without the header, contentType stays empty.
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) {
        reply.contentType = QString::fromLatin1(type);
    }
    reply.body = std::move(sink.body);
    return reply;
}

}  // namespace orvanta
