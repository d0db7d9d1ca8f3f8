#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

namespace orvanta {

// No reply at all: refused, host not found, time-out, TLS failure, or a body
// past its limit. The text is the HTTP library's error text followed by the
// address without its query string, because the query carries the access key.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpReply {
    long status = 0;
    QByteArray body;
    QString contentType;  // as the server sent it, "" when it sent none
};

// The one HTTP client that the settings window and the location card share:
// synchronous GET with a JSON content type and the program's user-agent.
class NHTTPC {
public:
    static constexpr std::chrono::seconds defaultTimeout{60};

    // `connectTimeout` bounds the connection set-up (TLS included);
    // `transferTimeout` aborts a transfer during which less than one byte per
    // second moved for that long, so it covers both sending and receiving.
    explicit NHTTPC(std::chrono::milliseconds connectTimeout = defaultTimeout,
                    std::chrono::seconds transferTimeout = defaultTimeout);
    ~NHTTPC();
    NHTTPC(const NHTTPC&) = delete;
    NHTTPC& operator=(const NHTTPC&) = delete;

    // Throws HttpError when no complete reply arrives or the body would pass
    // `maxBodyBytes`. Any status code is a reply.
    HttpReply get(const QString& url, std::size_t maxBodyBytes);

    // Called with true before a request and with false after it, also when it
    // fails: the window sets and restores its wait cursor here.
    std::function<void(bool busy)> busyChanged;

    static QString userAgent();

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    std::chrono::milliseconds connectTimeout_;
    std::chrono::seconds transferTimeout_;
};

// The address as it may appear in a message: without query and fragment.
QString withoutQuery(const QString& url);

}  // namespace orvanta
