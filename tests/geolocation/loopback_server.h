#pragma once

// A tiny HTTP server on 127.0.0.1 for the client's tests: one thread, one
// connection at a time, a canned answer per test. Nothing leaves the machine.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace orvanta::testing {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Every later request gets this answer.
    // `extraHeaders` are whole lines, each ending in "\r\n".
    void answer(int status, QByteArray body,
                QByteArray contentType = "application/json; charset=utf-8",
                QByteArray extraHeaders = {});
    // Accepts and reads the request, then never answers.
    void neverAnswer();
    // Sends the answer one byte every `interval` (0: all at once), as a
    // server does that is alive but hopelessly slow.
    void drip(std::chrono::milliseconds interval);
    // Holds every answer back until release(): a slow server whose reply the
    // test lets go when it likes.
    void hold();
    void release();
    // Status 200 with `size` bytes of body, with or without a Content-Length.
    void flood(std::size_t size, bool declareLength);

    QString url() const;  // "http://127.0.0.1:<port>"
    // The request heads received so far (request line and header lines).
    std::vector<QByteArray> requests() const;
    // How many clients hung up before they had the whole answer.
    int hangUps() const { return hangUps_; }

    // A loopback port with nobody listening on it.
    static int closedPort();

private:
    enum class Mode { Answer, Silent, Flood };
    void run();
    void serve(int fd);
    // Waits up to `time` for the client to hang up; true when it did.
    bool hungUpWithin(int fd, std::chrono::milliseconds time);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Answer;
    int status_ = 200;
    QByteArray body_;
    QByteArray contentType_;
    QByteArray extraHeaders_;
    std::size_t floodSize_ = 0;
    bool declareLength_ = true;
    std::chrono::milliseconds dripInterval_{0};
    std::atomic<bool> held_{false};
    std::atomic<int> hangUps_{0};
    std::vector<QByteArray> requests_;
    std::thread thread_;
};

}  // namespace orvanta::testing
