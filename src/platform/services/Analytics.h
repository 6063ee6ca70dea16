#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The analytics platform. Every report is also kept in memory (records()), which tests and --dump read.
class Analytics {
public:
    virtual ~Analytics() = default;
    void DesignEvent(const std::string& category, const std::string& eventType, const std::string& label,
                     int64_t value);
    void Exception(const std::string& text, bool fatal);
    void Timing(const std::string& category, int64_t interval, const std::string& name,
                const std::string& label);
    void StartTracking();
    void StopTracking();

    const std::vector<nlohmann::json>& records() const { return kept; }
    bool tracking() const { return isTracking; }

protected:
    virtual void Write(const nlohmann::json& /*record*/) {}

private:
    void Record(nlohmann::json record);
    std::vector<nlohmann::json> kept;
    bool isTracking = false;
};

// Appends every report as one JSON line to analytics.jsonl in the save folder. A line is written whole or
// not at all: a write cut short (a full disk) is taken back, and a torn last line left by a crash is cut
// off when the file is opened, so every line of the file is a report.
class DesktopAnalytics : public Analytics {
public:
    explicit DesktopAnalytics(std::filesystem::path file);
    ~DesktopAnalytics() override;
    const std::filesystem::path& filePath() const { return file; }

protected:
    void Write(const nlohmann::json& record) override;

private:
    bool OpenFile();
    std::filesystem::path file;
    int fd = -1;
    bool unwritable = false;    // warned once; later reports stay in memory
    bool writeFailing = false;  // the last line could not be written, and that was logged
};

// Test double: keeps the reports in memory only.
class RecordingAnalytics : public Analytics {};
