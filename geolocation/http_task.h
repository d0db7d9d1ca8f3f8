#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <thread>

#include "geolocation/http_client.h"

namespace orvanta {

// What one request came to: the reply, or the error that stands in for it.
struct HttpOutcome {
    HttpReply reply;
    std::optional<HttpError> error;
};

// One GET on a thread of its own, so that the event loop goes on while the
// server takes its time. The outcome is handed to `done` on the thread that
// made the task, by that thread's event loop, unless the task has been
// cancelled or destroyed by then. The thread works on copies of the client and
// the address only and never outlives the task.
class HttpTask {
public:
    using Done = std::function<void(HttpOutcome)>;

    // Starts the request at once.
    HttpTask(const HttpClient& client, const QString& url, std::size_t maxBodyBytes,
             std::chrono::milliseconds deadline, Done done);
    // Cancels, then waits for the thread, which the cancel stops at once.
    ~HttpTask();
    HttpTask(const HttpTask&) = delete;
    HttpTask& operator=(const HttpTask&) = delete;

    // Abandons the transfer; `done` is not called any more.
    void cancel();
    // Until `done` has been called or the task cancelled.
    bool running() const { return static_cast<bool>(done_) && !cancel_.cancelled(); }

private:
    void deliver(HttpOutcome outcome);

    HttpCancel cancel_;
    Done done_;
    // Lives on the task's own thread; the worker posts the outcome to it.
    QObject receiver_;
    std::thread thread_;
};

}  // namespace orvanta
