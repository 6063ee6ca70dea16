/*
 * Fetches a web address on its own worker thread and brings the outcome back to the main thread.
 * Get checks the address and starts a Worker that runs Fetch, then Deliver posts a task that fills
 * the shared State and runs the callback. Copies of a WebRequest share that State, and its result
 * fields are written only by the posted task, so they need no lock. The mutex in Workers guards
 * the thread list and the shutDown flag. Stop aborts transfers, joins the threads and then allows
 * new requests again.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <list>
#include <mutex>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/storage/PlatformConfig.h"

struct WebRequest::State {
    std::string url;
    Timeouts timeouts;
    // Main thread only:
    bool done = false;
    bool ok = false;
    long code = 0;
    std::string error;
    std::string body;
    std::function<void(const WebRequest&)> onDone;
};

namespace {
// 8u << 20 is 8388608 bytes; a body of exactly that size is still accepted.
constexpr size_t kMaxBody = 8u << 20;  // a probe or a translation reply; anything larger is a fault

struct Result {
    bool ok = false;
    long code = 0;
    std::string error;
    std::string body;
};

struct Worker {
    std::thread thread;
    // Set as the thread's last step, after it has released the Workers mutex, so Reap can join
    // under that mutex without a deadlock.
    std::atomic<bool> finished{false};
};

// Worker threads are joined, never detached: a result must not be posted into a game that has shut down.
struct Workers {
    std::mutex mutex;
    std::list<Worker> running;
    // Atomic because the curl progress callback reads it without taking the mutex.
    std::atomic<bool> abort{false};
    bool shutDown = false;

    void Reap() {
        for (auto it = running.begin(); it != running.end();) {
            if (it->finished) {
                it->thread.join();
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Stop() {
        std::list<Worker> stopping;
        {
            std::lock_guard lock(mutex);
            shutDown = true;
            abort = true;
            stopping.swap(running);
        }
        // Joined with the mutex released, since each worker takes it before finishing. The swap
        // moves list nodes without copying them, so the Worker references held by the threads stay
        // valid.
        for (auto& w : stopping) w.thread.join();
        std::lock_guard lock(mutex);
        shutDown = false;
        abort = false;
    }

    ~Workers() { Stop(); }
};

Workers& W() {
    static Workers workers;
    return workers;
}

// Returning fewer bytes than were offered makes curl end the transfer with a write error, which
// Fetch reports as a failure with an empty body.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    size_t n = size * count;
    if (body->size() + n > kMaxBody) return 0;
    body->append(data, n);
    return n;
}

int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return W().abort ? 1 : 0; }

// At least 1, because curl reads 0 as its default connect timeout or as no total limit: 2.5 gives
// 2500, 0.0004 gives 1.
long Millis(float seconds) { return std::max(1L, long(seconds * 1000.f)); }

Result Fetch(const std::string& url, WebRequest::Timeouts timeouts) {
    Result result;
    CURL* h = curl_easy_init();
    if (!h) {
        result.error = "cannot start a web request";
        return result;
    }
    char errors[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets do not pass through IsAllowedUrl, so curl has to hold them to the same
    // schemes.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, Millis(timeouts.connectSeconds));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, Millis(timeouts.totalSeconds));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    curl_easy_setopt(h, CURLOPT_USERAGENT, "platformer");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &result.body);
    // Without this curl never calls OnProgress, and Stop would have to wait for transfers to end
    // or time out.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    CURLcode rc = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.code);
    curl_easy_cleanup(h);
    if (rc != CURLE_OK) {
        // The buffer starts zeroed, so an empty first character means curl wrote no detail and the
        // generic text is used.
        result.error = errors[0] ? errors : curl_easy_strerror(rc);
        result.body.clear();
    } else if (result.code >= 400) {
        // The body is kept here, so text() still returns the server's error page although ok() is
        // false.
        result.error = "HTTP " + std::to_string(result.code);
    } else {
        result.ok = true;
    }
    return result;
}

void Deliver(const std::shared_ptr<WebRequest::State>& state, Result result, const WebRequest& handle) {
    MainThread::Post([state, handle, r = std::move(result)]() mutable {
        state->ok = r.ok;
        state->code = r.code;
        state->error = std::move(r.error);
        state->body = std::move(r.body);
        // Set before the callback runs, so a handler that calls isDone, or OnDone again, finds the
        // request finished.
        state->done = true;
        if (auto done = std::move(state->onDone)) done(handle);
    });
}
}  // namespace

bool WebRequest::IsAllowedUrl(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

WebRequest WebRequest::Get(const std::string& url) {
    const auto& config = PlatformConfig::Get();
    return Get(url, {config.connectTimeoutSeconds, config.totalTimeoutSeconds});
}

WebRequest WebRequest::Get(const std::string& url, Timeouts timeouts) {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    WebRequest request;
    request.state = std::make_shared<State>();
    request.state->url = url;
    request.state->timeouts = timeouts;
    if (!IsAllowedUrl(url)) {
        Log::Warning("Web request refused: only http and https addresses are fetched");
        Deliver(request.state, Result{false, 0, "only http and https addresses are allowed", {}}, request);
        return request;
    }
    Workers& w = W();
    std::lock_guard lock(w.mutex);
    // Finished threads are collected only here and in Stop, so a finished one stays in the list
    // until the next request.
    w.Reap();
    Worker& worker = w.running.emplace_back();
    // The captured handle keeps State alive even if the caller drops its own; the Worker reference
    // holds because list elements do not move.
    worker.thread = std::thread([state = request.state, request, &worker] {
        Result result = Fetch(state->url, state->timeouts);
        {
            std::lock_guard workerLock(W().mutex);
            // Checked under the mutex that Stop holds while setting shutDown, so nothing is posted
            // once Stop has set it.
            if (!W().shutDown) Deliver(state, std::move(result), request);
        }
        worker.finished = true;
    });
    return request;
}

namespace {
// The accessors return references, so a handle without State needs a string that outlives the
// call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

bool WebRequest::isDone() const { return state && state->done; }
bool WebRequest::ok() const { return state && state->ok; }
const std::string& WebRequest::error() const { return state ? state->error : Empty(); }
long WebRequest::responseCode() const { return state ? state->code : 0; }
const std::string& WebRequest::text() const { return state ? state->body : Empty(); }
const std::string& WebRequest::url() const { return state ? state->url : Empty(); }

void WebRequest::OnDone(std::function<void(const WebRequest&)> done) {
    if (!state) return;
    if (state->done) {
        done(*this);
        return;
    }
    // One callback is kept: a second call before the result arrives replaces the first.
    state->onDone = std::move(done);
}

void WebRequest::Shutdown() { W().Stop(); }
