/*
 * Checks web requests against small local servers, and the platform configuration that feeds them.
 * A request works in the background, but its result reaches the caller only when the main thread
 * runs its pending work, so the tests pump that work themselves where a game frame would. They
 * cover refused addresses, good replies, error replies, silence and a shutdown in mid-request.
 * Time limits are kept short, and generous bounds on the wall clock leave room for a slow machine.
 */
#include <chrono>
#include <thread>

#include "LocalServer.h"
#include "platform/base/MainThread.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/PlatformConfig.h"
#include "storage_test_support.h"

namespace {
using Clock = std::chrono::steady_clock;

// Content-Length is taken from the body, so the two cannot disagree: "gone" gives 4. The blank
// line after the headers is what separates them from the body.
std::string HttpReply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The frame's step 4, run until the request is done or the wall clock runs out.
bool PumpUntilDone(const WebRequest& req, std::chrono::milliseconds limit) {
    // A steady clock, so a change of the system time cannot stretch or cut the limit.
    auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        MainThread::RunPending();
        if (req.isDone()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

class WebRequestTest : public SaveFolderTest {
protected:
    // Requests are stopped first, then whatever they had already queued for the main thread is
    // run, and the base takes the folder and log sink away last, when no request should need them.
    void TearDown() override {
        WebRequest::Shutdown();
        MainThread::RunPending();
        SaveFolderTest::TearDown();
    }
    const WebRequest::Timeouts quick{0.3f, 0.5f};
};

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreFetched) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://127.0.0.1:9/", true},
        {"HTTPS://example.com/probe?x=1", true},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"javascript:alert(1)", false},
        {"gopher://example.com/", false},
        {"http://", false},
        {"", false},
        {"http://exa mple.com/", false},
        {"http://example.com/\r\nHost: other", false},
    };
    for (const auto& c : cases) EXPECT_EQ(WebRequest::IsAllowedUrl(c.url), c.allowed) << c.url;

    // A refused address still answers through the frame, like any other request.
    WebRequest req = WebRequest::Get("file:///etc/passwd", quick);
    // A refused address could be answered at once, but callers may rely on getting a request that
    // is not yet done, so the answer waits for the pending work too.
    EXPECT_FALSE(req.isDone());
    MainThread::RunPending();
    ASSERT_TRUE(req.isDone());
    EXPECT_FALSE(req.ok());
    EXPECT_NE(req.error().find("http"), std::string::npos);
    EXPECT_EQ(req.text(), "");
}

TEST_F(WebRequestTest, ReplyArrivesOnTheMainThreadThroughTheFrame) {
    LocalServer server(HttpReply("200 OK", "probe page"));
    WebRequest req = WebRequest::Get(server.Url(), quick);
    std::thread::id calledOn;
    int calls = 0;
    req.OnDone([&](const WebRequest& r) {
        calledOn = std::this_thread::get_id();
        ++calls;
        EXPECT_TRUE(r.ok());
    });
    // Without the frame's pending work nothing is delivered, however long the worker takes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(req.isDone());
    ASSERT_TRUE(PumpUntilDone(req, std::chrono::seconds(3)));
    EXPECT_TRUE(req.ok()) << req.error();
    EXPECT_EQ(req.responseCode(), 200);
    EXPECT_EQ(req.text(), "probe page");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, std::this_thread::get_id());

    // Asking after the fact answers at once.
    req.OnDone([&](const WebRequest&) { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(WebRequestTest, ErrorRepliesCountAsErrors) {
    LocalServer server(HttpReply("404 Not Found", "gone"));
    WebRequest req = WebRequest::Get(server.Url("/missing"), quick);
    ASSERT_TRUE(PumpUntilDone(req, std::chrono::seconds(3)));
    EXPECT_FALSE(req.ok());
    EXPECT_EQ(req.responseCode(), 404);
    // A complete reply with a 404 status is still a failure: the code is kept and the error text
    // is made from it.
    EXPECT_EQ(req.error(), "HTTP 404");
}

TEST_F(WebRequestTest, OfflineProbeAnswersNoConnectionWithinItsTimeout) {
    // This server stays silent, so a request to it can end only by running out of time.
    LocalServer silent("", true);
    const struct {
        const char* what;
        std::string url;
    } cases[] = {
        {"nobody listening", "http://127.0.0.1:9/"},
        {"a server that never answers", silent.Url()},
    };
    for (const auto& c : cases) {
        auto start = Clock::now();
        WebRequest req = WebRequest::Get(c.url, quick);
        ASSERT_TRUE(PumpUntilDone(req, std::chrono::seconds(3))) << c.what;
        auto took = Clock::now() - start;
        EXPECT_FALSE(req.ok()) << c.what;
        EXPECT_FALSE(req.error().empty()) << c.what;
        // The timeouts are 0.3 and 0.5 seconds; 1.5 leaves slack for a busy machine and is still
        // well under the 3 seconds of pumping.
        EXPECT_LT(took, std::chrono::milliseconds(1500)) << c.what;
    }
}

TEST_F(WebRequestTest, ShutdownStopsRunningRequestsAndDropsTheirResults) {
    LocalServer silent("", true);
    // Timeouts far longer than the 2.5 seconds allowed below, so a quick return has to come from
    // Shutdown and not from the request giving up.
    WebRequest req = WebRequest::Get(silent.Url(), {5.f, 30.f});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto start = Clock::now();
    WebRequest::Shutdown();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2500)) << "quit must not wait for the timeout";
    MainThread::RunPending();
    // Still not done after the pending work has run: a request cut off by Shutdown delivers
    // nothing, not even an error.
    EXPECT_FALSE(req.isDone());
}

TEST(PlatformConfig, RepositoryConfigurationIsComplete) {
    PlatformConfig::Reload();
    const auto& config = PlatformConfig::Get();
    EXPECT_TRUE(WebRequest::IsAllowedUrl(config.probeUrl)) << config.probeUrl;
    EXPECT_TRUE(WebRequest::IsAllowedUrl(config.translationEndpoint)) << config.translationEndpoint;
    EXPECT_GT(config.connectTimeoutSeconds, 0.f);
    // A total limit shorter than the connect limit would make the latter meaningless, as the whole
    // request would end first.
    EXPECT_GE(config.totalTimeoutSeconds, config.connectTimeoutSeconds);
    EXPECT_FALSE(config.rewardedUnitId.empty());
}
}  // namespace
