/*
 * Runs HttpClient against a real HTTP server on the loopback interface. A test starts a request
 * with get or post, keeps calling poll as a frame loop would, and reads the result once isDone
 * holds. Server handlers run on other threads, so a Gate holds them back and an atomic flag tells
 * the test that one has been reached. The tests cover exact transfer of bytes and headers, the
 * split between error statuses and transport failures, the timing of callbacks, aborting, rejected
 * URLs and headers, and the end of a client with work still running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/http/HttpClient.h"
#include "engine/log/Log.h"
#include "support/ClosedPort.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using tunefall::test::ClosedPort;
using tunefall::test::LoopbackServer;

namespace {

// Holds server handlers back until the test lets them go; the fixture opens it when it ends so
// the server can stop.
class Gate {
public:
    void open() {
        std::lock_guard lock(mutex_);
        // Never closed again, so a handler that arrives later passes straight through and opening
        // twice does no harm.
        open_ = true;
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        // The predicate covers a gate that was opened before the wait began as well as wakeups
        // without cause. After 20 s the handler goes on regardless, so a gate that is never opened
        // cannot block the server forever.
        changed_.wait_for(lock, 20s, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

std::string everyByteValue() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    // The s suffix keeps the zero bytes; as a C string this literal would end at its first
    // character and add nothing. The result has 256 + 6 = 262 bytes.
    return bytes + "\0\0\xff\xfe\r\n"s;
}

constexpr std::size_t kHalf = 64 * 1024;
const std::string kGreeting = "xin chào";

class HttpClientTest : public testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so waiting handlers are released
    // before the server is taken down.
    ~HttpClientTest() override { release_.open(); }

    void addRoutes(httplib::Server& server) {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Greeting", "hello");
            response.set_content(kGreeting, "text/plain; charset=utf-8");
        });
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // The X-Seen headers return what the server received, so a test can check its request
            // by looking at the response. A header that was not sent comes back as an empty
            // string.
            response.set_header("X-Seen-Content-Type", request.get_header_value("Content-Type"));
            response.set_header("X-Seen-Token", request.get_header_value("X-Token"));
            response.set_header("X-Seen-Expect", request.get_header_value("Expect"));
            response.set_content(request.body, "application/octet-stream");
        });
        server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            // The first capture group of the route: "/status/404" answers with 404.
            response.status = std::stoi(request.matches[1]);
            response.set_content("status body", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Set before the wait, so a test that sees the flag knows that its request has reached
            // the server and is being held there.
            slowStarted_ = true;
            release_.wait();
            response.set_content("late", "text/plain");
        });
        server.Get("/binary", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(everyByteValue(), "application/octet-stream");
        });
        server.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        server.Get("/redirect-to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        // Sends half its body, then the rest once released.
        server.Get("/halfway", [this](const httplib::Request&, httplib::Response& response) {
            // The full length of 131,072 bytes is announced up front, which gives the client a
            // total to measure progress against. The provider is called by offset: at 0 it sends
            // 65,536 times 'a', at 65,536 it waits for the gate and then sends the 'b' half.
            response.set_content_provider(2 * kHalf, "application/octet-stream",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset >= kHalf) release_.wait();
                                              const std::string part(kHalf, offset < kHalf ? 'a' : 'b');
                                              return sink.write(part.data(), part.size());
                                          });
        });
    }

    // Polls like the frame loop until `done` holds: the number of polls it took, or nothing
    // when the deadline came first.
    static std::optional<int> pollsUntil(HttpClient& client, const std::function<bool()>& done) {
        // Shorter than the gate's 20 s, so a request stuck behind the gate is reported here before
        // the gate gives way by itself. The steady clock does not jump when the system time is
        // changed.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        int polls = 0;
        // Checked before polling, so a condition that already holds takes 0 polls.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            client.poll();
            ++polls;
            std::this_thread::sleep_for(1ms);
        }
        return polls;
    }
    // Takes the client as a parameter for the tests that create and destroy one of their own; the
    // overload below uses the fixture's.
    static bool pollUntil(HttpClient& client, const std::function<bool()>& done) {
        return pollsUntil(client, done).has_value();
    }
    bool pollUntil(const std::function<bool()>& done) { return pollUntil(client_, done); }

    // Also checks, for each request that passes through it, that nothing completed before the
    // first poll. It returns a copy because callers pass temporary requests.
    HttpResult finish(const HttpRequest& request) {
        EXPECT_FALSE(request.isDone()) << "done before any poll";
        EXPECT_TRUE(pollUntil([&] { return request.isDone(); })) << "still running at the deadline";
        return request.result();
    }

    // The order of these members matters. The gate and the flag exist before the server can run a
    // handler that uses them, and since destruction goes backwards, the client ends first, then
    // the server, and the gate and flag last.
    Gate release_;
    std::atomic<bool> slowStarted_ = false;
    LoopbackServer server_{[this](httplib::Server& server) { addRoutes(server); }};
    HttpClient client_;
};

TEST_F(HttpClientTest, GetDeliversStatusBodyAndLowerCaseHeaders) {
    const HttpResult result = finish(client_.get(server_.url("/hello")));
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_FALSE(result.transportFailed());
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, kGreeting);
    EXPECT_EQ(result.headers.at("x-greeting"), "hello");
    EXPECT_EQ(result.headers.at("content-type"), "text/plain; charset=utf-8");
}

TEST_F(HttpClientTest, PostSendsRawBodyContentTypeAndHeadersExactly) {
    struct Case {
        std::string body;
        std::string contentType;
    };
    // The bodies cover zero and non-UTF-8 bytes, 2 MiB of text, and nothing at all.
    const std::vector<Case> cases = {
        {"{\"tên\":\"Bài hát\"}\0\r\n\xff"s, "application/json; charset=utf-8"},
        {std::string(std::size_t{2} << 20, 'x'),
         "text/plain"},  // large enough for curl to want "Expect: 100-continue"
        {"", "application/octet-stream"},
    };
    for (const Case& c : cases) {
        HttpOptions options;
        options.headers = {{"X-Token", "abc 123"}};
        const HttpResult result = finish(client_.post(server_.url("/echo"), c.body, c.contentType, options));
        EXPECT_TRUE(result.ok()) << result.error;
        // Compared inside EXPECT_TRUE so that a mismatch prints the two sizes instead of megabytes
        // of content.
        EXPECT_TRUE(result.body == c.body)
            << "sent " << c.body.size() << " bytes, got back " << result.body.size();
        EXPECT_EQ(result.headers.at("x-seen-content-type"), c.contentType);
        EXPECT_EQ(result.headers.at("x-seen-token"), "abc 123");
        EXPECT_EQ(result.headers.at("x-seen-expect"), "");  // no round trip waiting for "100 Continue"
    }
}

TEST_F(HttpClientTest, ErrorStatusesAreResponsesNotTransportErrors) {
    // Any response that arrives counts as a working transport. The status is kept, the body is
    // delivered, and ok() alone turns false.
    for (const long status : {404L, 500L, 503L}) {
        const HttpResult result = finish(client_.get(server_.url("/status/" + std::to_string(status))));
        EXPECT_EQ(result.status, status);
        EXPECT_FALSE(result.transportFailed()) << result.error;
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.body, "status body");
    }
}

TEST_F(HttpClientTest, SlowServerTimesOutAsTransportError) {
    HttpOptions options;
    options.timeoutSeconds = 0.2;
    const HttpRequest request = client_.get(server_.url("/slow"), options);
    // Counts polls instead of calling finish, so a timeout that fires far too late fails the test
    // as well as one that never fires.
    const std::optional<int> polls = pollsUntil(client_, [&] { return request.isDone(); });
    ASSERT_TRUE(polls.has_value());
    EXPECT_LT(*polls, 2000) << "polled a millisecond apart, a 0.2 s timeout takes about 200 polls";
    const HttpResult& result = request.result();
    EXPECT_TRUE(result.transportFailed());
    EXPECT_THAT(result.error, HasSubstr("timed out"));
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.ok());
}

TEST_F(HttpClientTest, RefusedConnectionIsTransportErrorAndLogged) {
    std::vector<LogEntry> logged;
    const int sink = Log::addSink([&](const LogEntry& entry) { logged.push_back(entry); });
    // Nothing listens on this port, so the connection is refused without any server being
    // involved.
    const ClosedPort closed;
    std::string url = closed.url("/callback/key/secret?token=secret");
    // The word now stands in the user info, the path and the query. The log line may name only the
    // bare address, as the last check confirms.
    url.insert(url.find("127.0.0.1"), "user:secret@");
    const HttpResult result = finish(client_.get(url));
    // The sink refers to the local vector, so it is removed before the assertions, one of which
    // can leave the test early.
    Log::removeSink(sink);

    EXPECT_TRUE(result.transportFailed());
    EXPECT_EQ(result.status, 0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, LogLevel::Warning);
    EXPECT_THAT(logged[0].text, HasSubstr("HTTP GET " + closed.url("") + " failed: "));
    EXPECT_THAT(logged[0].text, testing::Not(HasSubstr("secret")));
}

TEST_F(HttpClientTest, BinaryBodyArrivesByteExact) {
    const HttpResult result = finish(client_.get(server_.url("/binary")));
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.body, everyByteValue());
}

TEST_F(HttpClientTest, CompletionIsNeverSynchronousAndEachCallbackRunsOnce) {
    // One that works and one that fails before any traffic: neither completes inside get().
    for (const std::string& url : {server_.url("/hello"), std::string("file:///etc/hosts")}) {
        HttpRequest request = client_.get(url);
        int calls = 0;
        request.onComplete([&](const HttpResult&) { ++calls; });
        EXPECT_FALSE(request.isDone());
        // Even the URL that will be rejected counts as active until a poll has reported it.
        EXPECT_EQ(client_.activeCount(), 1u);
        EXPECT_EQ(calls, 0);

        ASSERT_TRUE(pollUntil([&] { return request.isDone(); }));
        EXPECT_EQ(calls, 1);  // in the poll that completed it
        int lateCalls = 0;
        // Added to a request that is already done: it is not called on the spot but in the next
        // poll, so callers meet the same order whether they register early or late.
        request.onComplete([&](const HttpResult&) { ++lateCalls; });
        EXPECT_EQ(lateCalls, 0);
        // Several polls, to show that neither callback is repeated.
        for (int frame = 0; frame < 5; ++frame) client_.poll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(lateCalls, 1);
        EXPECT_EQ(client_.activeCount(), 0u);
    }
}

TEST_F(HttpClientTest, CallbacksMayStartAndAbortRequests) {
    HttpRequest slow = client_.get(server_.url("/slow"));
    HttpRequest second;
    std::vector<std::string> seen;
    HttpRequest first = client_.get(server_.url("/hello"));
    first.onComplete([&](const HttpResult& result) {
        seen.push_back("first " + result.body);
        // This abort and the get below call back into the client while it is in the middle of a
        // poll, so its set of requests changes while callbacks are being delivered.
        slow.abort();
        second = client_.get(server_.url("/binary"));
        second.onComplete(
            [&](const HttpResult& next) { seen.push_back("second " + std::to_string(next.body.size())); });
    });
    slow.onComplete([&](const HttpResult& result) { seen.push_back("slow " + result.error); });

    ASSERT_TRUE(pollUntil([&] { return seen.size() == 3; }));
    // The 262 bytes of the binary route show that a request started inside a callback runs to its
    // end.
    EXPECT_THAT(seen, testing::ElementsAre("first " + kGreeting, "slow aborted",
                                           "second " + std::to_string(everyByteValue().size())));
    EXPECT_EQ(client_.activeCount(), 0u);
}

TEST_F(HttpClientTest, AbortEndsTheRequestAtOnceAndCallsBackAtNextPoll) {
    HttpRequest request = client_.get(server_.url("/slow"));
    std::vector<HttpResult> seen;
    request.onComplete([&](const HttpResult& result) { seen.push_back(result); });
    // Waits until the handler is running, so the abort hits a request in flight and not one that
    // has yet to connect.
    ASSERT_TRUE(pollUntil([&] { return slowStarted_.load(); }));

    request.abort();
    // The handle changes state inside abort itself, without a poll; only the callback is put off,
    // which is why nothing has been seen yet.
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result().error, "aborted");
    EXPECT_EQ(request.result().status, 0);
    EXPECT_EQ(client_.activeCount(), 0u);
    EXPECT_TRUE(seen.empty());

    client_.poll();
    // Aborting again after the delivery must not queue a second callback, so the count stays at 1.
    request.abort();
    client_.poll();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].error, "aborted");
}

TEST_F(HttpClientTest, AbortAfterCompletionChangesNothing) {
    HttpRequest request = client_.get(server_.url("/hello"));
    ASSERT_TRUE(pollUntil([&] { return request.isDone(); }));
    // The stored result has to stay as it was and must not turn into "aborted".
    request.abort();
    EXPECT_TRUE(request.result().ok());
    EXPECT_EQ(request.result().body, kGreeting);
}

TEST_F(HttpClientTest, ManyConcurrentRequestsAllCompleteWithTheirOwnResponse) {
    constexpr int kCount = 40;
    std::vector<HttpRequest> requests;
    for (int i = 0; i < kCount; ++i) {
        requests.push_back(client_.post(server_.url("/echo"), "request " + std::to_string(i), "text/plain"));
    }
    // Requests count from the moment they are made, before any poll has run.
    EXPECT_EQ(client_.activeCount(), static_cast<std::size_t>(kCount));
    ASSERT_TRUE(pollUntil([&] { return client_.activeCount() == 0; }));
    // Each request sent its own number, so responses swapped between transfers would show up here.
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(requests[i].isDone());
        EXPECT_TRUE(requests[i].result().ok()) << requests[i].result().error;
        EXPECT_EQ(requests[i].result().body, "request " + std::to_string(i));
    }
}

TEST_F(HttpClientTest, RequestsCurlMustNotMakeAreRejected) {
    HttpOptions injected;
    // The line break would end this header early and make the server read X-Injected as a header
    // of its own.
    injected.headers = {{"X-Token", "a\r\nX-Injected: 1"}};
    HttpOptions badName;
    // The colon would end the name early: the server would read a header X-Bad with the value
    // "Name: 1".
    badName.headers = {{"X-Bad:Name", "1"}};
    struct Case {
        std::string url;
        HttpOptions options;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"file:///etc/passwd", {}, "only http and https URLs are allowed"},
        {"FILE:///etc/passwd", {}, "only http and https URLs are allowed"},
        {"ftp://127.0.0.1/", {}, "only http and https URLs are allowed"},
        {"gopher://127.0.0.1/", {}, "only http and https URLs are allowed"},
        {"127.0.0.1/no-scheme", {}, "only http and https URLs are allowed"},
        {"", {}, "only http and https URLs are allowed"},
        {server_.url("/hello"), injected, "invalid request header: X-Token"},
        {server_.url("/hello"), badName, "invalid request header"},
    };
    for (const Case& c : cases) {
        // Rejections take the same road as other results: finish requires that the request is
        // still open before the first poll, and the reason arrives in the error field.
        const HttpResult result = finish(client_.get(c.url, c.options));
        EXPECT_TRUE(result.transportFailed()) << c.url;
        EXPECT_THAT(result.error, HasSubstr(c.error));
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.body.empty());
    }
    EXPECT_THAT(finish(client_.post("file:///tmp/x", "body", "text/plain")).error,
                HasSubstr("only http and https URLs are allowed"));
}

TEST_F(HttpClientTest, SchemeIsCaseInsensitive) {
    std::string url = server_.url("/hello");
    url.replace(0, 4, "HTTP");
    EXPECT_TRUE(finish(client_.get(url)).ok());
}

TEST_F(HttpClientTest, RedirectsAreFollowedButNeverToOtherSchemes) {
    const HttpResult followed = finish(client_.get(server_.url("/redirect")));
    EXPECT_TRUE(followed.ok()) << followed.error;
    EXPECT_EQ(followed.body, kGreeting);
    EXPECT_EQ(followed.headers.count("location"), 0u);  // only the final response's headers

    const HttpResult refused = finish(client_.get(server_.url("/redirect-to-file")));
    EXPECT_TRUE(refused.transportFailed());
    // A passwd file normally has a line starting with "root:", so this would reveal that the
    // redirect had read the local file.
    EXPECT_THAT(refused.body, testing::Not(HasSubstr("root:")));
}

TEST_F(HttpClientTest, ProgressFollowsTheDownload) {
    HttpRequest request = client_.get(server_.url("/halfway"));
    EXPECT_EQ(request.progress(), 0.0f);
    // The gate holds the second half back, so progress rises to 65,536 / 131,072 = 0.5 and stays
    // there, which allows the precise check that follows.
    ASSERT_TRUE(pollUntil([&] { return request.progress() >= 0.5f; }));
    EXPECT_FALSE(request.isDone());
    EXPECT_FLOAT_EQ(request.progress(), 0.5f);

    release_.open();
    ASSERT_TRUE(pollUntil([&] { return request.isDone(); }));
    EXPECT_EQ(request.progress(), 1.0f);
    EXPECT_EQ(request.result().body, std::string(kHalf, 'a') + std::string(kHalf, 'b'));
}

TEST_F(HttpClientTest, OversizedBodyFailsInsteadOfGrowing) {
    HttpOptions options;
    options.maxBodyBytes = 100;
    // The binary route sends 262 bytes, well over the limit of 100.
    const HttpResult result = finish(client_.get(server_.url("/binary"), options));
    EXPECT_TRUE(result.transportFailed());
    EXPECT_EQ(result.error, "response body larger than 100 bytes");
    // A failed request may keep part of the body, but never more than the limit.
    EXPECT_LE(result.body.size(), 100u);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsWhatIsRunningWithoutCallingBack) {
    HttpRequest request;
    int calls = 0;
    {
        HttpClient doomed;
        // The handle is declared outside the block, so it outlives its client and can still be
        // asked for its state and result afterwards.
        request = doomed.get(server_.url("/slow"));
        request.onComplete([&](const HttpResult&) { ++calls; });
        ASSERT_TRUE(pollUntil(doomed, [&] { return slowStarted_.load(); }));
    }
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result().error, "aborted");
    request.onComplete([&](const HttpResult&) { ++calls; });  // no client left to deliver it
    client_.poll();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, DestroyingTheClientReleasesCallbacksThatHoldTheirRequest) {
    auto owned = std::make_shared<int>(0);
    // Watches the number without keeping it alive, so it expires exactly when the last owner, the
    // callback, is destroyed.
    const std::weak_ptr<int> watch = owned;
    {
        HttpClient doomed;
        HttpRequest request = doomed.get(server_.url("/slow"));
        // The callback holds a copy of the request that holds the callback, a cycle that reference
        // counting alone would never free. The client has to drop the callback when it is
        // destroyed. Moving the number in leaves the callback as its only owner.
        request.onComplete([self = request, owned = std::move(owned)](const HttpResult&) {});
        ASSERT_TRUE(pollUntil(doomed, [&] { return slowStarted_.load(); }));
    }
    EXPECT_TRUE(watch.expired()) << "the callback, and the request it holds, leaked";
}

}  // namespace
