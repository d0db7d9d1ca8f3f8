/*
 * Runs a small blocking HTTP server on a thread that lives from the constructor to the destructor.
 * run() accepts one connection at a time and passes it to serve(), which reads and records the
 * request head, copies the settings under the mutex and then answers, stays silent or floods. A
 * setter called later therefore affects the next request, while the atomic hold and stop flags
 * also act on the one being served. Waits for input are cut into steps of at most 50 ms so that a
 * stop is noticed soon.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace orvanta::testing {
namespace {

// The caller owns the returned descriptor. `port` is written only on success.
int loopbackListener(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("socket failed");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reports below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind or listen on 127.0.0.1 failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Waits for `fd` to become readable, checking `stop` every 50 ms.
bool readable(int fd, const std::atomic<bool>& stop) {
    while (!stop) {
        // poll also returns when the peer has closed, so true means only that the next recv or
        // accept has something to report; a recv of 0 then tells of the hang-up.
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, 50);
        if (n > 0) {
            return true;
        }
        if (n < 0) {
            return false;
        }
    }
    return false;
}

bool sendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error; without it SIGPIPE
        // would end the test program. send may take only a part, hence the loop.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;  // the client gave up, which is what some tests want
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    // The listener has to exist before the thread starts, because run() polls it at once. Neither
    // it nor the port changes afterwards, so both are read without the lock.
    listener_ = loopbackListener(port_);
    thread_ = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the thread is told to stop and joined before the listener is closed, so
    // it never polls a closed descriptor.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void LoopbackServer::answer(int status, QByteArray body, QByteArray contentType,
                            QByteArray extraHeaders) {
    const std::lock_guard lock(mutex_);
    // Ends an earlier silence or flood; the drip interval and the hold stay as they were.
    mode_ = Mode::Answer;
    status_ = status;
    body_ = std::move(body);
    contentType_ = std::move(contentType);
    extraHeaders_ = std::move(extraHeaders);
}

void LoopbackServer::neverAnswer() {
    const std::lock_guard lock(mutex_);
    mode_ = Mode::Silent;
}

void LoopbackServer::drip(std::chrono::milliseconds interval) {
    const std::lock_guard lock(mutex_);
    dripInterval_ = interval;
}

// held_ is atomic and needs no lock. serve() looks at it after recording the request, so a held
// request already shows up in requests().
void LoopbackServer::hold() { held_ = true; }

void LoopbackServer::release() { held_ = false; }

void LoopbackServer::flood(std::size_t size, bool declareLength) {
    const std::lock_guard lock(mutex_);
    mode_ = Mode::Flood;
    floodSize_ = size;
    declareLength_ = declareLength;
}

QString LoopbackServer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

std::vector<QByteArray> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

// Opens a listener just to learn a free port and closes it again before returning the number.
int LoopbackServer::closedPort() {
    int port = 0;
    ::close(loopbackListener(port));
    return port;
}

void LoopbackServer::run() {
    while (readable(listener_, stop_)) {
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd >= 0) {
            // Served to the end before the next accept; other clients wait in the listen backlog
            // meanwhile.
            serve(fd);
            ::close(fd);
        }
    }
}

bool LoopbackServer::hungUpWithin(int fd, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (!stop_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        // Waits for the time left but at most 50 ms, so that stop_ is seen: with 20 ms left it
        // waits 20, with 200 left it takes several rounds.
        const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
        if (n > 0) {
            char byte;
            // Bytes the client still sends are read and dropped. A result of 0 or less means that
            // it is gone, which is counted here, so callers must not count it again.
            if (::recv(fd, &byte, 1, 0) <= 0) {
                ++hangUps_;
                return true;
            }
        }
    }
    return false;
}

void LoopbackServer::serve(int fd) {
    QByteArray head;
    // The head may arrive in several pieces, so the blank line is looked for in everything
    // received so far.
    while (!head.contains("\r\n\r\n")) {
        char buffer[4096];
        if (!readable(fd, stop_)) {
            return;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // A client that leaves before its head is complete is neither recorded nor counted as a
        // hang-up.
        if (n <= 0) {
            return;
        }
        head.append(buffer, n);
    }
    head.truncate(head.indexOf("\r\n\r\n"));

    Mode mode;
    int status;
    QByteArray body;
    QByteArray contentType;
    QByteArray extraHeaders;
    std::size_t floodSize;
    bool declareLength;
    std::chrono::milliseconds dripInterval;
    {
        // One lock for the whole copy, so a setter cannot change the answer halfway. It is
        // released before any waiting or sending, which would otherwise block the setters and
        // requests().
        const std::lock_guard lock(mutex_);
        requests_.push_back(head);
        mode = mode_;
        status = status_;
        body = body_;
        contentType = contentType_;
        extraHeaders = extraHeaders_;
        floodSize = floodSize_;
        declareLength = declareLength_;
        dripInterval = dripInterval_;
    }
    // Goes round in steps of 10 ms, so release() is noticed promptly and a client that gives up
    // meanwhile is still counted.
    while (held_ && !stop_) {
        if (hungUpWithin(fd, std::chrono::milliseconds(10))) {
            return;
        }
    }
    switch (mode) {
    case Mode::Silent: {
        // Hold the connection open until the client hangs up or the test ends.
        char byte;
        while (readable(fd, stop_)) {
            if (::recv(fd, &byte, 1, 0) <= 0) {
                ++hangUps_;
                return;
            }
        }
        return;
    }
    case Mode::Answer: {
        const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) +
                                 " Canned\r\nContent-Type: " + contentType + "\r\n" + extraHeaders +
                                 "Content-Length: " + QByteArray::number(body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + body;
        if (dripInterval.count() == 0) {
            sendAll(fd, reply.constData(), static_cast<std::size_t>(reply.size()));
            return;
        }
        // Status line and headers drip as well, not just the body.
        for (const char byte : reply) {
            if (!sendAll(fd, &byte, 1)) {
                // Counted here because hungUpWithin() did not see this hang-up; the return below
                // needs no count of its own.
                ++hangUps_;
                return;
            }
            if (hungUpWithin(fd, dripInterval) || stop_) {
                return;
            }
        }
        return;
    }
    case Mode::Flood: {
        QByteArray header = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        if (declareLength) {
            // Without this line the client learns the end of the body only from the closing
            // connection.
            header += "Content-Length: " + QByteArray::number(qulonglong(floodSize)) + "\r\n";
        }
        header += "Connection: close\r\n\r\n";
        if (!sendAll(fd, header.constData(), static_cast<std::size_t>(header.size()))) {
            return;
        }
        const QByteArray chunk(64 * 1024, ' ');
        for (std::size_t sent = 0; sent < floodSize; sent += chunk.size()) {
            // A client that stops at its size limit makes a send fail, which ends the flood early
            // and is not counted as a hang-up.
            if (!sendAll(fd, chunk.constData(), static_cast<std::size_t>(chunk.size()))) {
                return;
            }
        }
        return;
    }
    }
}

}  // namespace orvanta::testing
