#pragma once
#include <functional>
#include <string>
#include <string_view>

// The one log facade: plain UTF-8 lines to stderr and to the log file in the save folder.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(Level level, std::string_view message);

    // Opens (appends to) the log file; an empty path closes it.
    static void SetFile(const std::string& path);
    static void SetQuiet(bool quiet);  // keeps stderr clean in tests; sinks and the file still get every line
    // Extra receivers (tests capture lines with it). Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};
