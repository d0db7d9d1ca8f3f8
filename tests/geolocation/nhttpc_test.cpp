/*
 * Exercises the HTTP client against a loopback server that is told its answer before the request
 * goes out. A test sets the status, body and headers with answer(), calls get() with a size limit,
 * and looks at the reply, the hook calls or the text of the HttpError. withoutQuery() is tested on
 * its own with plain strings.
 */
#include "geolocation/nhttpc.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <vector>

#include "loopback_server.h"
#include "support/qt_printers.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class Client : public ::testing::Test {
protected:
    // Keeps loopback requests off a proxy set in the environment. SetUp runs after the members are
    // built, so this is in place before the first request, not before the client's constructor.
    void SetUp() override { qputenv("no_proxy", "127.0.0.1"); }

    testing::LoopbackServer server;
    NHTTPC client{2s, 2s};
};

TEST_F(Client, AnyStatusIsAReplyWithItsBodyAndContentType) {
    server.answer(503, "busy, try later", "text/plain; charset=utf-8");
    const HttpReply reply = client.get(server.url() + u"/check"_s, 1024);
    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(reply.body, "busy, try later");
    EXPECT_EQ(reply.contentType, u"text/plain; charset=utf-8");
}

TEST_F(Client, TheWaitHookSpansEveryRequestAlsoAFailedOne) {
    std::vector<bool> busy;
    client.busyChanged = [&busy](bool b) { busy.push_back(b); };
    server.answer(200, "{}");
    client.get(server.url(), 1024);
    // The limit of 1 byte is below the two bytes of "{}", so this request fails after it has
    // begun; the hook must still report false.
    EXPECT_THROW(client.get(server.url(), 1), HttpError);
    EXPECT_EQ(busy, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Client, RedirectsOnlyWithinHttp) {
    // Were ftp allowed, the client would try to connect and fail differently.
    const int nobody = testing::LoopbackServer::closedPort();
    server.answer(302, "", "text/plain",
                  "Location: ftp://127.0.0.1:" + QByteArray::number(nobody) + "/x\r\n");
    try {
        client.get(server.url() + u"/check?access_key=secret"_s, 1024);
        ADD_FAILURE() << "no error";
    } catch (const HttpError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(u"\"ftp\" not supported"_s)) << e.what();
        // The message names the URL only up to its query, so the access key stays out of it.
        EXPECT_TRUE(text.endsWith(u" ("_s + server.url() + u"/check)"_s)) << e.what();
        EXPECT_FALSE(text.contains(u"secret"_s)) << e.what();
    }
}

TEST(WithoutQuery, CutsAtTheQueryOrTheFragment) {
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

}  // namespace
}  // namespace orvanta
