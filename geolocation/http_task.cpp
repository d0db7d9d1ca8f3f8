#include "geolocation/http_task.h"

#include <exception>
#include <utility>

#include "geolocation/geo_texts.h"

namespace orvanta {

HttpTask::HttpTask(const HttpClient& client, const QString& url, std::size_t maxBodyBytes,
                   std::chrono::milliseconds deadline, Done done)
    : done_(std::move(done)) {
    thread_ = std::thread([this, client, url, maxBodyBytes, deadline] {
        HttpOutcome outcome;
        try {
            outcome.reply = client.get(url, maxBodyBytes, deadline, &cancel_);
        } catch (const HttpError& e) {
            outcome.error = e;
        } catch (const std::exception& e) {
            // Out of memory and the like: still an outcome, never a lost one.
            outcome.error = HttpError(HttpError::Kind::Failed,
                                      texts::transportError.arg(QString::fromUtf8(e.what()),
                                                                withoutQuery(url))
                                          .toStdString());
        }
        if (cancel_.cancelled()) {
            return;
        }
        // Queued to the receiver: should the task go first, the receiver
        // takes this call with it.
        QMetaObject::invokeMethod(
            &receiver_, [this, outcome]() mutable { deliver(std::move(outcome)); },
            Qt::QueuedConnection);
    });
}

HttpTask::~HttpTask() {
    cancel_.cancel();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void HttpTask::cancel() { cancel_.cancel(); }

void HttpTask::deliver(HttpOutcome outcome) {
    // The worker has posted this as its last act.
    if (thread_.joinable()) {
        thread_.join();
    }
    if (cancel_.cancelled() || !done_) {
        return;
    }
    // `done` may well destroy this task; nothing here runs after it.
    const Done done = std::exchange(done_, nullptr);
    done(std::move(outcome));
}

}  // namespace orvanta
