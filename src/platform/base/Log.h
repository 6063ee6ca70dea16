#pragma once
#include <functional>
#include <string>
#include <string_view>

// The one log facade: plain UTF-8 lines to the log file in the save folder, and warnings and errors to
// stderr too (every line with verbose on). A warning or error that repeats word for word is written once;
// how often it came again follows when the log is flushed (at exit at the latest).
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
    static void SetVerbose(bool verbose);  // info lines reach stderr too
    // Writes the counts of repeated lines and forgets them, so the next occurrence is written again.
    static void Flush();
    // Extra receivers (tests capture lines with it); they get every line, repeats included.
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};
