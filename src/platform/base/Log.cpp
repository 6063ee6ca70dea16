#include "platform/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/LogDiskSpace.h"

namespace {
struct Repeat {
    Log::Level level;
    long count = 0;  // times seen after the written one
};

struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool quiet = false;
    bool verbose = false;
    int nextSink = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
    // Warnings and errors already written, in the order first seen, so the counts come out in that order.
    std::unordered_map<std::string, Repeat> seen;
    std::vector<std::string> seenOrder;

    void Emit(Log::Level level, std::string_view message);
    void WriteRepeats();
};

// Lines of distinct failures remembered for their counts; past this the counts are written and forgotten.
constexpr size_t kMaxRemembered = 1000;

LogState& State() {
    static LogState state;
    // The counts go out at exit, before the state itself is torn down.
    static const bool atExit = [] {
        std::atexit([] { Log::Flush(); });
        return true;
    }();
    (void)atExit;
    return state;
}

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        default:
            return "";
    }
}

void LogState::Emit(Log::Level level, std::string_view message) {
    bool toStderr = level == Log::Level::Error || (!quiet && (level == Log::Level::Warning || verbose));
    if (toStderr) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
    if (file) {
        // log.txt never takes the last free space the saves need.
        switch (LogDiskSpace::Check(fileno(file), message.size() + 10)) {
            case LogDiskSpace::Verdict::Write:
                std::fprintf(file, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
                break;
            case LogDiskSpace::Verdict::StopNow:
                std::fprintf(file, "%s\n", LogDiskSpace::StopLine());
                std::fprintf(stderr, "%s\n", LogDiskSpace::StopLine());
                break;
            case LogDiskSpace::Verdict::Stopped:
                break;
        }
        std::fflush(file);
    }
}

void LogState::WriteRepeats() {
    for (const std::string& message : seenOrder) {
        const Repeat& r = seen[message];
        if (r.count > 0)
            Emit(r.level,
                 message + " (" + std::to_string(r.count + 1) + " times in all, the repeats not shown)");
    }
    seen.clear();
    seenOrder.clear();
}
}  // namespace

void Log::Info(std::string_view message) { Write(Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Level::Error, message); }

void Log::Write(Level level, std::string_view message) {
    // Worker threads (the web request) may log too.
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& [id, sink] : s.sinks) sink(level, message);
    // A failure met every frame (a save folder that cannot be written) would bury everything else.
    if (level != Level::Info) {
        auto [it, first] = s.seen.try_emplace(std::string(message), Repeat{level, 0});
        if (!first) {
            ++it->second.count;
            return;
        }
        s.seenOrder.push_back(it->first);
        if (s.seenOrder.size() > kMaxRemembered) {
            s.WriteRepeats();
            s.seen.emplace(std::string(message), Repeat{level, 0});
            s.seenOrder.push_back(std::string(message));
        }
    }
    s.Emit(level, message);
}

void Log::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.WriteRepeats();
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

void Log::SetVerbose(bool verbose) {
    std::lock_guard lock(State().mutex);
    State().verbose = verbose;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextSink, std::move(sink));
    return s.nextSink++;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}
