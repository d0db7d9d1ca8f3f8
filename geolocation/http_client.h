#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>

namespace orvanta {

// No reply at all: refused, host not found, time-out, TLS failure, a body
// past its limit, or a request cancelled by the user. what() is the HTTP
// library's error text followed by the address without its query string,
// because the query carries the access key.
class HttpError : public std::runtime_error {
public:
    // What went wrong, in the terms a message to the user needs.
    enum class Kind {
        TimedOut,     // a connect, low-speed or overall limit ran out
        Unreachable,  // host not found, connection refused
        Insecure,     // no trusted TLS connection
        BadAddress,   // not an http or https address, also after a redirect
        TooLarge,     // the body would pass its limit
        Cancelled,    // HttpCancel::cancel()
        Failed,       // anything else: the connection broke off, too many redirects ...
    };

    HttpError(Kind kind, const std::string& detail) : std::runtime_error(detail), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct HttpReply {
    long status = 0;
    QByteArray body;
    QString contentType;  // as the server sent it, "" when it sent none
};

// Lets one thread stop a request that HttpClient::get runs on another. The
// transfer is abandoned at once, not merely its result ignored. Cancelling
// sticks: a request given an already cancelled token does not start.
class HttpCancel {
public:
    HttpCancel() = default;
    HttpCancel(const HttpCancel&) = delete;
    HttpCancel& operator=(const HttpCancel&) = delete;

    void cancel();
    bool cancelled() const { return cancelled_.load(); }

private:
    friend class HttpClient;
    // The transfer to wake while it waits for the network; false when the
    // token was cancelled before.
    bool attach(void* multi);
    void detach();

    std::mutex mutex_;
    void* multi_ = nullptr;
    std::atomic<bool> cancelled_{false};
};

// The HTTP client that the settings window and the location card share: GET
// with a JSON content type and the program's user-agent, within its time
// limits. It holds only those settings, so get() may run on several threads
// at once (each request has a connection of its own) and a copy of the
// client serves as well as the client.
class HttpClient {
public:
    static constexpr std::chrono::seconds defaultTimeout{60};

    // `connectTimeout` bounds the connection set-up (TLS included);
    // `transferTimeout` aborts a transfer during which less than one byte per
    // second moved for that long, so it covers both sending and receiving.
    explicit HttpClient(std::chrono::milliseconds connectTimeout = defaultTimeout,
                    std::chrono::seconds transferTimeout = defaultTimeout);

    // Blocks until the reply is complete. `deadline` bounds the whole
    // request, so that a server that answers a byte at a time cannot hold it
    // for ever. Throws HttpError when no complete reply arrives in time, the
    // body would pass `maxBodyBytes` or `cancel` is cancelled. Any status code
    // is a reply.
    HttpReply get(const QString& url, std::size_t maxBodyBytes, std::chrono::milliseconds deadline,
                  HttpCancel* cancel = nullptr) const;

    static QString userAgent();

private:
    std::chrono::milliseconds connectTimeout_;
    std::chrono::seconds transferTimeout_;
};

// The address as it may appear in a message: without query and fragment.
QString withoutQuery(const QString& url);

// A message for a request that got no reply: `whatFailed` with a plain
// account of the kind of failure in place of its %1, then on a line of its
// own the library's text and the address.
QString httpFailureMessage(const QString& whatFailed, const HttpError& error);

}  // namespace orvanta
