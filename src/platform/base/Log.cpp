#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/base/LogDiskSpace.h"

namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool quiet = false;
    int nextSink = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    static LogState state;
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
}  // namespace

void Log::Info(std::string_view message) { Write(Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Level::Error, message); }

void Log::Write(Level level, std::string_view message) {
    // Worker threads (the web request) may log too.
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.quiet || level == Level::Error)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
    if (s.file) {
        switch (LogDiskSpace::Check(fileno(s.file), message.size() + 10)) {
            case LogDiskSpace::Verdict::Write:
                std::fprintf(s.file, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
                break;
            case LogDiskSpace::Verdict::StopNow:
                std::fprintf(s.file, "%s\n", LogDiskSpace::StopLine());
                std::fprintf(stderr, "%s\n", LogDiskSpace::StopLine());
                break;
            case LogDiskSpace::Verdict::Stopped:
                break;
        }
        std::fflush(s.file);
    }
    for (auto& [id, sink] : s.sinks) sink(level, message);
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
