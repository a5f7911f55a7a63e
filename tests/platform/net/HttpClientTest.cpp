/*
 * Exercises the HTTP client against a local feed server, from request to completion. A test calls
 * get(), drives the transfers with poll() and wait(), then calls deliver() on the event queue,
 * which is where callbacks run. Being idle therefore does not mean being delivered: busy() turns
 * false once completions are queued. The fixture gives each test its own server process, queue and
 * call log, and the clients are created inside the tests, so they go before the queue they post
 * to.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "FeedServer.h"
#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ParseJson.h"
#include "platform/net/ParseXml.h"

using plat::HttpClient;
using plat::HttpKind;
using plat::HttpOptions;
using plat::HttpResponse;

namespace {

// Polls as the game loop would until nothing is in flight; the deadline only keeps a broken
// build from hanging, it is not what the tests check.
void runUntilIdle(HttpClient& client) {
    // Reaching the deadline is not reported here; a caller notices it by the completion that never
    // came.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (client.busy() && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        client.wait(20);
    }
}

class HttpClientTest : public testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test builds an address from
    // a port that was never received.
    void SetUp() override { ASSERT_TRUE(server.ok()) << "the feed server did not start"; }

    // Fetches one address to the end and delivers its completion.
    HttpResponse fetch(HttpClient& client, const std::string& url, HttpKind kind = HttpKind::Text) {
        // The optional tells a completion that never arrived from one with empty fields. The check
        // is EXPECT because ASSERT cannot be used in a function that returns a value; the caller
        // then goes on with an empty response. deliver() empties the shared queue, so completions
        // of earlier requests run here too.
        std::optional<HttpResponse> got;
        client.get(url, kind, [&](const HttpResponse& r) { got = r; });
        runUntilIdle(client);
        queue.deliver();
        EXPECT_TRUE(got.has_value()) << url;
        return got.value_or(HttpResponse{});
    }

    FeedServer server;
    plat::EventQueue queue;
    plat::CallLog calls;
};

// One request and its expected outcome. The status is what the server answered, so it can be 200
// on a request that failed because its body was too large.
struct Case {
    const char* path;
    HttpKind kind;
    bool ok;
    long status;
    const char* body;  // nullptr: not checked
};

}  // namespace

TEST_F(HttpClientTest, OutcomesOfConcurrentRequests) {
    // 2 MiB + 4096 = 2101248 bytes, above the limit for text and below the one for pictures. The
    // string has to outlive the table, which keeps a pointer into it.
    const std::string big(2 * 1024 * 1024 + 4096, 'x');
    // A 404 fails but still hands over its body, whereas a refused redirect or an oversized body
    // leaves it empty. Rows 1, 3, 4, 5 and 7 are referred to by number further down, so a new row
    // belongs at the end.
    const Case cases[] = {
        {"/ok", HttpKind::Text, true, 200, "ok"},
        {"/missing", HttpKind::Text, false, 404, "not here"},
        {"/redirect-ok", HttpKind::Text, true, 200, "ok"},
        {"/redirect-ftp", HttpKind::Text, false, 302, ""},
        {"/big", HttpKind::Text, false, 200, ""},
        {"/big-unannounced", HttpKind::Text, false, 200, ""},
        // The same body is within a picture's larger limit.
        {"/big-unannounced", HttpKind::Picture, true, 200, big.c_str()},
        {"/png", HttpKind::Picture, true, 200, nullptr},
    };
    HttpClient client(queue, &calls);
    // Keyed by row because the requests run side by side and may finish in any order.
    std::map<int, HttpResponse> got;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        client.get(server.url(cases[i].path), cases[i].kind,
                   [&got, i](const HttpResponse& r) { got[i] = r; });
    runUntilIdle(client);
    queue.deliver();

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.path);
        // Must come before the lookup, as operator[] would quietly insert an empty response for a
        // missing one.
        ASSERT_TRUE(got.count(static_cast<int>(i)));
        const HttpResponse& r = got[static_cast<int>(i)];
        EXPECT_EQ(r.ok, c.ok) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.error.empty(), c.ok) << r.error;
        if (c.body) {
            // Compared inside EXPECT_TRUE so that a mismatch prints the size and not two megabytes
            // of text.
            EXPECT_TRUE(r.body == c.body) << "body of " << r.body.size() << " bytes";
        }
    }
    // rfind with position 0 looks at the start alone, which makes this a prefix test for the PNG
    // signature.
    EXPECT_EQ(got[7].body.rfind("\x89PNG\r\n\x1a\n", 0), 0u);
    // Refused as a scheme, not merely because no ftp server answered.
    EXPECT_NE(got[3].error.find("rotocol"), std::string::npos) << got[3].error;
    EXPECT_NE(got[4].error.find("larger"), std::string::npos) << got[4].error;
    EXPECT_NE(got[5].error.find("larger"), std::string::npos) << got[5].error;

    // Every request is in the call log, in order, with its address.
    ASSERT_EQ(calls.calls().size(), std::size(cases));
    EXPECT_EQ(calls.calls()[1].service, "http");
    EXPECT_EQ(calls.calls()[1].op, "get");
    // The log has one entry per get() and none for a followed redirect: eight rows make eight
    // entries, while the server sees /ok twice, once directly and once through /redirect-ok.
    EXPECT_EQ(calls.calls()[1].args, nlohmann::json::array({server.url("/missing")}));
    // The ftp redirect was refused before anything reached another server.
    EXPECT_EQ(std::count(server.requests().begin(), server.requests().end(), "/ok"), 2);
}

TEST_F(HttpClientTest, RequestsMadeWhileTheLibraryIsHeldWaitForItThenAllRun) {
    // A window holds libcurl's loading until its first frame: requests made meanwhile (the
    // game asks for its feeds as it starts) wait, then every one runs. They run side by side,
    // so which answer comes back first is the server's business, not the client's.
    if (plat::CurlLibrary::settled()) GTEST_SKIP() << "libcurl is already loaded in this process";
    // Held before the client exists, so that nothing it does can load the library first.
    plat::CurlLibrary::hold();
    HttpClient client(queue);
    std::vector<std::string> answers;
    for (const char* path : {"/ok", "/missing"})
        client.get(server.url(path), HttpKind::Text, [&answers, path](const HttpResponse& r) {
            answers.push_back(std::string(path) + (r.ok ? " ok" : " failed"));
        });
    // Several polls with pauses give a request that wrongly started the time to show itself.
    for (int i = 0; i < 5; ++i) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    queue.deliver();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(client.busy());
    // busy() counts requests that are still waiting, running() just those being transferred, so
    // the two differ while the library is held.
    EXPECT_EQ(client.running(), 0u);

    plat::CurlLibrary::release();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (client.busy() && std::chrono::steady_clock::now() < deadline) {
        client.poll();  // not wait(), which would load the library itself
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    queue.deliver();
    // Sorted because the order of arrival is not fixed; "/missing" comes before "/ok" in the
    // expected list for that reason.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"/missing failed", "/ok ok"}));
}

TEST_F(HttpClientTest, RefusedConnectionAndTimeoutFail) {
    // A socket that is bound but not listening refuses every connection.
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system pick a free one; getsockname() then reads back
    // which it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);

    HttpClient client(queue, nullptr, HttpOptions{1000, 300});
    HttpResponse refused =
        fetch(client, "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/ok");
    // Closed after the fetch, because an open socket keeps the port from being taken by a program
    // that would answer.
    close(sock);
    EXPECT_FALSE(refused.ok);
    // No response ever arrived, so there is no HTTP status and the error text alone tells what
    // happened.
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    HttpResponse slow = fetch(client, server.url("/slow"));
    EXPECT_FALSE(slow.ok);
    EXPECT_NE(slow.error.find("Timeout"), std::string::npos) << slow.error;
}

// An address with another scheme never becomes a transfer, yet its failure takes the same path as
// any other completion. "httpx" is among them because a check for the prefix "http" would let it
// pass.
TEST_F(HttpClientTest, OtherSchemesFailThroughTheQueueOnly) {
    HttpClient client(queue, &calls);
    int delivered = 0;
    for (const char* url : {"ftp://127.0.0.1/feed.xml", "file:///etc/hostname", "", "gopher://x",
                            "javascript:alert(1)", "httpx://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        client.get(url, HttpKind::Text, [&](const HttpResponse& r) {
            ++delivered;
            EXPECT_FALSE(r.ok);
            EXPECT_FALSE(r.error.empty());
        });
        // Nothing has been delivered yet in any round of the loop, so the count stays at zero
        // until deliver() below; a callback run from within get() would show here.
        EXPECT_EQ(delivered, 0);
        EXPECT_FALSE(client.busy());
    }
    EXPECT_FALSE(queue.empty());
    queue.deliver();
    EXPECT_EQ(delivered, 6);
    // Refused addresses are logged as well, the empty one included.
    EXPECT_EQ(calls.calls().size(), 6u);
}

TEST_F(HttpClientTest, CompletionsArriveOnlyWhenTheQueueIsDelivered) {
    HttpClient client(queue);
    int delivered = 0;
    client.get(server.url("/ok"), HttpKind::Text, [&](const HttpResponse&) { ++delivered; });
    EXPECT_TRUE(client.busy());
    EXPECT_TRUE(queue.empty());
    runUntilIdle(client);
    // Idle already, but the callback has not run: the completion sits in the queue.
    EXPECT_EQ(delivered, 0);
    EXPECT_FALSE(queue.empty());
    queue.deliver();
    EXPECT_EQ(delivered, 1);
    // A completion is taken off the queue as it is delivered, so a second call runs nothing.
    queue.deliver();
    EXPECT_EQ(delivered, 1);
}

// Covers a request in flight and a completion already queued, each silenced first by cancelling
// and then by destroying the client. All use the same counter, which must stay at zero.
TEST_F(HttpClientTest, CancelledAndDestroyedClientsDeliverNothing) {
    int delivered = 0;
    auto count = [&](const HttpResponse&) { ++delivered; };
    {
        HttpClient client(queue);
        // Cancelled while in flight, and cancelled after its completion was queued.
        client.get(server.url("/slow"), HttpKind::Text, count);
        client.get(server.url("/ok"), HttpKind::Text, count);
        client.poll();
        // The ftp address fails at once, so its completion is already queued when cancel() is
        // called; that makes this the queued case without any waiting.
        int queued = client.get("ftp://x/", HttpKind::Text, count);
        client.cancel(queued);
        client.cancelAll();
        EXPECT_FALSE(client.busy());
        // The client stays usable after a cancel.
        EXPECT_TRUE(fetch(client, server.url("/ok")).ok);
        // This means something because fetch() has just delivered the whole queue, cancelled
        // completions included.
        EXPECT_EQ(delivered, 0);
    }
    {
        // When this client goes, /ok has its completion queued and /slow is in flight. The queue
        // outlives it, so the delivery after the block would run whatever was not withdrawn.
        HttpClient client(queue);
        client.get(server.url("/ok"), HttpKind::Text, count);
        runUntilIdle(client);
        client.get(server.url("/slow"), HttpKind::Text, count);
        client.poll();
    }
    queue.deliver();
    EXPECT_EQ(delivered, 0);
}

TEST_F(HttpClientTest, RoutesFileServesFeedsAndLogsRequests) {
    // mkdtemp() writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char dir[] = "/tmp/tarrowby-routes-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string folder = dir;
    std::ofstream(folder + "/feed.xml") << "<feed><advert id=\"7\"/></feed>";
    std::ofstream(folder + "/routes.json") << R"({
        "/feed?lang=en": {"status": 200, "content_type": "text/xml", "body_file": "feed.xml"},
        "/feed": {"status": 200, "content_type": "application/json", "body": "{\"n\": 1}"},
        "/gone": {"status": 410, "body": "gone"}
    })";
    // A second server with its own port and log, started after the files are written. The
    // fixture's server runs on beside it and sees none of these requests.
    FeedServer feeds({"--routes", folder + "/routes.json"});
    ASSERT_TRUE(feeds.ok());
    HttpClient client(queue);

    auto xml = plat::parseXml(fetch(client, feeds.url("/feed?lang=en")).body);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->child("feed").child("advert").attribute("id").as_int(), 7);
    // A query the file does not name falls back to the bare path.
    auto json = plat::parseJson(fetch(client, feeds.url("/feed?lang=fr")).body);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["n"], 1);
    HttpResponse gone = fetch(client, feeds.url("/gone"));
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.status, 410);
    // Not in the routes file, so the script's built-in answers remain available next to it.
    EXPECT_TRUE(fetch(client, feeds.url("/ok")).ok);

    // Each fetch ends before the next begins, which fixes the order. The log keeps the address as
    // asked, so the French request appears with its query although the bare path answered it.
    EXPECT_EQ(feeds.requests(),
              (std::vector<std::string>{"/feed?lang=en", "/feed?lang=fr", "/gone", "/ok"}));
    std::filesystem::remove_all(folder);
}

TEST_F(HttpClientTest, GarbageFeedsParseToNothing) {
    HttpClient client(queue);
    HttpResponse json = fetch(client, server.url("/garbage-json"));
    HttpResponse xml = fetch(client, server.url("/garbage-xml"));
    // ok speaks of the transfer alone: a body that makes no sense still arrives successfully, and
    // it is the parser that turns it down.
    ASSERT_TRUE(json.ok && xml.ok);
    EXPECT_FALSE(plat::parseJson(json.body).has_value());
    EXPECT_EQ(plat::parseXml(xml.body), nullptr);
    // The last text is well formed as JSON but holds an invalid UTF-8 sequence inside a string,
    // which is refused too.
    for (const char* text : {"", "   ", "\xff\xfe{", "[1, 2", "{\"a\": \"\xc3\x28\"}"})
        EXPECT_FALSE(plat::parseJson(text).has_value()) << text;
    // Besides text without markup, these are tags that do not match and a document with two root
    // elements.
    for (const char* text : {"", "plain text", "<a><b></a>", "<a/><b/>"})
        EXPECT_EQ(plat::parseXml(text), nullptr) << text;
    EXPECT_EQ(plat::parseJson("[1, {\"b\": null}]"), nlohmann::json::parse("[1, {\"b\": null}]"));
}

TEST_F(HttpClientTest, ManyRequestsRunAFewAtATimeAndAllFinish) {
    HttpOptions opts;
    opts.maxTransfers = 4;
    HttpClient client(queue, &calls, opts);
    std::vector<int> finished;
    for (int k = 0; k < 40; ++k)
        client.get(server.url("/ok"), HttpKind::Text, [&finished, k](const HttpResponse& r) {
            // Failed requests leave no number, so they show up as gaps in the comparison at the
            // end.
            if (r.ok && r.body == "ok") finished.push_back(k);
        });
    std::size_t most = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (client.busy() && std::chrono::steady_clock::now() < deadline) {
        // Sampled on each round to catch the peak. It must stay within the four allowed, and above
        // zero to prove that the sampling saw transfers at all.
        most = std::max(most, client.running());
        client.poll();
        client.wait(20);
    }
    queue.deliver();
    EXPECT_LE(most, 4u);
    EXPECT_GT(most, 0u);
    // Every request is answered.
    std::vector<int> all(40);
    for (int k = 0; k < 40; ++k) all[k] = k;
    // Sorting removes the order of arrival; comparing with 0 to 39 then catches a request answered
    // twice as well as one left out.
    std::sort(finished.begin(), finished.end());
    EXPECT_EQ(finished, all);
}

// The last argument of get() is a preparation that runs on another thread, after the transfer and
// before the completion, and may change the response the callback receives.
TEST_F(HttpClientTest, PreparationRunsBesideTheCallerAndCancelSilencesIt) {
    HttpClient client(queue, &calls);
    std::optional<std::string> prepared;
    const auto caller = std::this_thread::get_id();
    std::thread::id preparedOn;
    client.get(
        server.url("/ok"), HttpKind::Text, [&](const HttpResponse& r) { prepared = r.body; },
        [&](HttpResponse& r) {
            preparedOn = std::this_thread::get_id();
            r.body += " and prepared";
        });
    const int dropped = client.get(
        server.url("/ok"), HttpKind::Text, [&](const HttpResponse&) { ADD_FAILURE(); },
        [](HttpResponse&) {});
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Stops when no transfer is running, not when the client is idle. The dropped request may then
    // be in its preparation or have its completion queued, and cancel() has to silence it in
    // either state.
    while (client.running() > 0 && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        client.wait(20);
    }
    client.cancel(dropped);
    runUntilIdle(client);
    queue.deliver();
    // An optional without a value equals no string, so a completion that never came fails here
    // too.
    EXPECT_EQ(prepared, "ok and prepared");
    EXPECT_NE(preparedOn, caller);
}

// Holds a preparation open while another thread destroys its client, to prove that the destructor
// waits for it. The callback fails the test if it ever runs.
TEST_F(HttpClientTest, APreparationUnderWayEndsBeforeItsClientDoes) {
    std::atomic<bool> started{false}, mayEnd{false}, ended{false};
    auto client = std::make_unique<HttpClient>(queue);
    client->get(
        server.url("/ok"), HttpKind::Text,
        [](const HttpResponse&) { ADD_FAILURE() << "delivered after its client went"; },
        [&](HttpResponse&) {
            // Tells the test that the worker is inside the preparation; destroying the client
            // earlier would prove nothing.
            started = true;
            while (!mayEnd) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ended = true;
        });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!started && std::chrono::steady_clock::now() < deadline) {
        client->poll();
        client->wait(20);
    }
    ASSERT_TRUE(started);
    std::atomic<bool> gone{false};
    bool endedBeforeGone = false;
    std::thread destroying([&] {
        client.reset();
        // Read directly after reset() returns. If the destructor did not wait, ended would still
        // be false here, because mayEnd has not been set. The plain bool is read by the test after
        // join(), so it needs no atomic.
        endedBeforeGone = ended;
        gone = true;
    });
    // A client that left its worker behind is gone at once; the preparation is held until then,
    // or for a moment when the client waits for it.
    deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (!gone && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Has to come before join(): the destructor waits for the preparation and the preparation
    // waits for this flag, so the other order would hang.
    mayEnd = true;
    destroying.join();
    EXPECT_TRUE(endedBeforeGone);
    // Delivers after the client is gone, so that a completion it left in the queue would reach the
    // failing callback.
    queue.deliver();
}
