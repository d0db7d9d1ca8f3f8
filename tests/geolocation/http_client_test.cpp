/*
 * Exercises HttpClient::get and HttpTask against a LoopbackServer, so that slow, silent, oversized
 * and absent answers can be arranged at will. The Client fixture calls get directly and turns its
 * exception into a value. The Task fixture inherits the same server and client but sends its
 * requests through HttpTask, whose callback is awaited by running the Qt event loop. The hang-ups
 * counted by the server show that an abandoned transfer really closes its connection.
 */
#include "geolocation/http_client.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "event_loop.h"
#include "geolocation/geo_texts.h"
#include "geolocation/http_task.h"
#include "loopback_server.h"
#include "support/qt_printers.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class Client : public ::testing::Test {
protected:
    // libcurl honours this variable, so a proxy set in the environment cannot take the requests
    // meant for the loopback server.
    void SetUp() override { qputenv("no_proxy", "127.0.0.1"); }

    // The error of a request that must fail.
    std::optional<HttpError> failure(const QString& url, std::chrono::milliseconds deadline = 5s,
                                     HttpCancel* cancel = nullptr) {
        try {
            client.get(url, 1024, deadline, cancel);
        } catch (const HttpError& e) {
            return e;
        }
        // Reached only when get returned normally. The test is marked as failed here, and the
        // callers stop at their ASSERT_TRUE on the empty result.
        ADD_FAILURE() << "no error";
        return std::nullopt;
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    testing::LoopbackServer server;
    HttpClient client{2s, 2s};
};

TEST_F(Client, AnyStatusIsAReplyWithItsBodyAndContentType) {
    // An error status must not throw: the exchange itself worked, so 503 reaches the caller as
    // data.
    server.answer(503, "busy, try later", "text/plain; charset=utf-8");
    const HttpReply reply = client.get(server.url() + u"/check"_s, 1024, 5s);
    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(reply.body, "busy, try later");
    EXPECT_EQ(reply.contentType, u"text/plain; charset=utf-8");
}

TEST_F(Client, EachFailureSaysWhatKindItIs) {
    const int nobody = testing::LoopbackServer::closedPort();
    const QString closed = u"http://127.0.0.1:%1/check"_s.arg(nobody);
    const struct {
        const char* what;
        std::function<QString()> arrange;  // gives the address to ask
        HttpError::Kind kind;
        const char* libraryText;  // the start of libcurl's own text
    } cases[] = {
        // The client's own limits are 2 s; only the deadline can end these.
        {"a server that never answers",
         [this] {
             server.neverAnswer();
             return server.url() + u"/check"_s;
         },
         HttpError::Kind::TimedOut, "Operation timed out after"},
        {"a server that answers a byte at a time",
         [this] {
             // 200 body bytes at 20 ms each need 4 s, far more than the 300 ms deadline, although
             // the connection is never idle for long.
             server.answer(200, QByteArray(200, ' '));
             server.drip(20ms);
             return server.url() + u"/check"_s;
         },
         HttpError::Kind::TimedOut, "Operation timed out after"},
        {"nobody listening", [closed] { return closed; }, HttpError::Kind::Unreachable,
         "Failed to connect"},
        {"not a web address", [] { return u"file:///etc/hostname"_s; },
         HttpError::Kind::BadAddress, "Protocol \"file\" not supported"},
        {"a redirect out of http",
         [this, nobody] {
             // The server keeps its settings from case to case. With the earlier drip of 20 ms a
             // byte, the redirect itself would run into the deadline.
             server.drip(0ms);
             server.answer(302, "", "text/plain",
                           "Location: ftp://127.0.0.1:" + QByteArray::number(nobody) + "/x\r\n");
             return server.url() + u"/check"_s;
         },
         HttpError::Kind::BadAddress, "Protocol \"ftp\" not supported"},
        {"a reply past its limit",
         [this] {
             // No Content-Length is declared, so the limit has to be noticed from the bytes as
             // they arrive.
             server.flood(64 * 1024, false);
             return server.url() + u"/check"_s;
         },
         HttpError::Kind::TooLarge, "The reply is larger than 1024 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before the request, since it also sets the server up for this case.
        const QString url = c.arrange();
        // The key sits in the query, and the message has to end with the address as it was before
        // the query was added.
        const std::optional<HttpError> error = failure(url + u"?access_key=secret"_s, 300ms);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), c.kind);
        const QString text = QString::fromUtf8(error->what());
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.libraryText))) << error->what();
        EXPECT_TRUE(text.endsWith(u" ("_s + url + u")"_s)) << error->what();
        EXPECT_FALSE(text.contains(u"secret"_s)) << error->what();
    }
}

TEST_F(Client, TheMessageSaysWhatFailedInPlainWordsBeforeTheDetail) {
    server.neverAnswer();
    const std::optional<HttpError> error = failure(server.url() + u"/check"_s, 200ms);
    ASSERT_TRUE(error);
    const QString message = httpFailureMessage(texts::detectionFailed, *error);
    const QString plain = u"Location detection failed: the service did not answer in time.\n"_s;
    EXPECT_TRUE(message.startsWith(plain)) << message.toStdString();
    // Whatever follows the plain line must be the error's own text, unchanged.
    EXPECT_EQ(message.mid(plain.size()), QString::fromUtf8(error->what()));
}

TEST_F(Client, ACancelFromAnotherThreadAbandonsTheTransferAtOnce) {
    server.neverAnswer();
    // Shared by both threads, so it has to outlive the transfer and the canceller; the join below
    // sees to the latter.
    HttpCancel cancel;
    std::thread canceller([&] {
        // Cancels once the request is on the wire, long before any limit.
        for (int i = 0; i < 5000 && server.requests().empty(); ++i) {
            std::this_thread::sleep_for(2ms);
        }
        cancel.cancel();
    });
    const std::optional<HttpError> error = failure(server.url(), 60s, &cancel);
    // Joined before the ASSERT, which may leave the function early: destroying a std::thread that
    // is still joinable terminates the program.
    canceller.join();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), HttpError::Kind::Cancelled);
    // The server notices the closed connection on its own thread, a little later, so the count is
    // awaited instead of read once.
    EXPECT_TRUE(testing::runEventsUntil([&] { return server.hangUps() == 1; }));
}

TEST_F(Client, ACancelledTokenSendsNothing) {
    HttpCancel cancel;
    cancel.cancel();
    const std::optional<HttpError> error = failure(server.url(), 5s, &cancel);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), HttpError::Kind::Cancelled);
    EXPECT_TRUE(server.requests().empty());
}

TEST(WithoutQuery, CutsAtTheQueryOrTheFragment) {
    // Whichever of "?" and "#" comes first decides: in "p#frag?x" the cut is at "#", in "p?x#frag"
    // at "?".
    const std::pair<const char*, const char*> cases[] = {
        {"https://api.ipstack.com/check?access_key=k&format=1", "https://api.ipstack.com/check"},
        {"http://h/p#frag?x", "http://h/p"},
        {"http://h/p?x#frag", "http://h/p"},
        {"http://h/p", "http://h/p"},
    };
    for (const auto& [url, shown] : cases) {
        EXPECT_EQ(withoutQuery(QString::fromUtf8(url)), QString::fromUtf8(shown));
    }
}

class Task : public Client {};

TEST_F(Task, TheEventLoopRunsWhileTheServerTakesItsTime) {
    server.answer(200, "{}");
    // Set before the task exists, or the reply could be out before the loop has been watched at
    // all.
    server.hold();
    // Declared before the task, so that it outlives the callback that writes to it.
    std::optional<HttpOutcome> outcome;
    HttpTask task(client, server.url(), 1024, 5s,
                  [&outcome](HttpOutcome o) { outcome = std::move(o); });

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);
    // Three ticks of the timer show that the loop is not blocked. Waiting for the request as well
    // makes sure that the task is really in the middle of its transfer.
    ASSERT_TRUE(testing::runEventsUntil([&] { return ticks >= 3 && !server.requests().empty(); }));
    EXPECT_TRUE(task.running());
    EXPECT_FALSE(outcome);

    server.release();
    ASSERT_TRUE(testing::runEventsUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->error);
    EXPECT_EQ(outcome->reply.body, "{}");
    EXPECT_FALSE(task.running());
}

TEST_F(Task, TwoRequestsOfOneClientOverlapAndEachGetsItsOwnReply) {
    // One server handles one connection at a time, so overlapping requests need a second one.
    testing::LoopbackServer other;
    server.answer(200, "first");
    server.hold();
    other.answer(200, "second");
    std::vector<QByteArray> bodies;
    const auto keep = [&bodies](HttpOutcome o) { bodies.push_back(o.reply.body); };
    HttpTask first(client, server.url(), 1024, 5s, keep);
    HttpTask second(client, other.url(), 1024, 5s, keep);

    // Only the second request can finish while the first server holds its answer. Bodies are kept
    // in order of completion, hence "second" before "first" below.
    ASSERT_TRUE(testing::runEventsUntil([&] { return bodies.size() == 1; }));
    server.release();
    ASSERT_TRUE(testing::runEventsUntil([&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<QByteArray>{"second", "first"}));
}

TEST_F(Task, ACancelledOrDestroyedTaskHangsUpAndReportsNothing) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "cancelled");
        // A new server for each round, so that its hang-up count starts at zero.
        testing::LoopbackServer silent;
        silent.neverAnswer();
        bool called = false;
        auto task = std::make_unique<HttpTask>(client, silent.url(), 1024, 60s,
                                               [&called](HttpOutcome) { called = true; });
        // The request must have arrived first; otherwise there might be no connection to hang up.
        ASSERT_TRUE(testing::runEventsUntil([&] { return !silent.requests().empty(); }));
        if (destroy) {
            task.reset();
        } else {
            task->cancel();
            EXPECT_FALSE(task->running());
        }
        EXPECT_TRUE(testing::runEventsUntil([&] { return silent.hangUps() == 1; }));
        // Gives a callback that is already queued the chance to run, so that the check below would
        // catch it.
        QCoreApplication::processEvents();
        EXPECT_FALSE(called);
    }
}

TEST_F(Task, AFailureArrivesAsTheOutcomesError) {
    std::optional<HttpOutcome> outcome;
    HttpTask task(client, u"http://127.0.0.1:%1"_s.arg(testing::LoopbackServer::closedPort()),
                  1024, 5s, [&outcome](HttpOutcome o) { outcome = std::move(o); });
    ASSERT_TRUE(testing::runEventsUntil([&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->kind(), HttpError::Kind::Unreachable);
}

}  // namespace
}  // namespace orvanta
