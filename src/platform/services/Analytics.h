#pragma once
#include <cstdint>
#include <cstdio>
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

// Appends every report as one JSON line to analytics.jsonl in the save folder.
class DesktopAnalytics : public Analytics {
public:
    explicit DesktopAnalytics(std::filesystem::path file);
    ~DesktopAnalytics() override;
    const std::filesystem::path& filePath() const { return file; }

protected:
    void Write(const nlohmann::json& record) override;

private:
    std::filesystem::path file;
    FILE* out = nullptr;
    bool unwritable = false;  // warned once; later reports stay in memory
};

// Test double: keeps the reports in memory only.
class RecordingAnalytics : public Analytics {};
