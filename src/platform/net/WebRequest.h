#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// One HTTP GET, run on a worker thread; its result is handed to the main thread with the frame's pending
// work, so a routine polls it:  co_await WaitUntil([&] { return req.isDone(); });
// Only http and https addresses are fetched; anything else finishes at once with an error.
class WebRequest {
public:
    struct Timeouts {
        float connectSeconds = 5;
        float totalSeconds = 10;
    };

    static WebRequest Get(const std::string& url);  // timeouts from data/config.json
    static WebRequest Get(const std::string& url, Timeouts timeouts);

    // Main thread. Before the result arrives every accessor but isDone answers empty values.
    bool isDone() const;
    bool ok() const;  // finished without an error (a reply of 400 and up counts as an error)
    const std::string& error() const;
    long responseCode() const;
    const std::string& text() const;
    const std::string& url() const;
    // Runs on the main thread when the result arrives (at once when it already has).
    void OnDone(std::function<void(const WebRequest&)> done);

    static bool IsAllowedUrl(std::string_view url);
    // At quit: aborts running requests and waits for their threads; their results are dropped.
    static void Shutdown();

    struct State;

private:
    std::shared_ptr<State> state;
};
