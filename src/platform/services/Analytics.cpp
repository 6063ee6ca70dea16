#include "platform/services/Analytics.h"

#include <chrono>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"

void Analytics::DesignEvent(const std::string& category, const std::string& eventType,
                            const std::string& label, int64_t value) {
    Record({{"kind", "design"},
            {"category", category},
            {"eventType", eventType},
            {"label", label},
            {"value", value}});
}

void Analytics::Exception(const std::string& text, bool fatal) {
    Record({{"kind", "exception"}, {"text", text}, {"fatal", fatal}});
}

void Analytics::Timing(const std::string& category, int64_t interval, const std::string& name,
                       const std::string& label) {
    Record({{"kind", "timing"},
            {"category", category},
            {"interval", interval},
            {"name", name},
            {"label", label}});
}

void Analytics::StartTracking() {
    isTracking = true;
    Record({{"kind", "start"}});
}

void Analytics::StopTracking() {
    isTracking = false;
    Record({{"kind", "stop"}});
}

void Analytics::Record(nlohmann::json record) {
    Write(record);
    kept.push_back(std::move(record));
}

DesktopAnalytics::DesktopAnalytics(std::filesystem::path path) : file(std::move(path)) {}

DesktopAnalytics::~DesktopAnalytics() {
    if (out) std::fclose(out);
}

void DesktopAnalytics::Write(const nlohmann::json& record) {
    if (unwritable) return;
    if (!out) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        out = std::fopen(file.c_str(), "a");
        if (!out) {
            Log::Warning("Analytics cannot write " + file.string() + "; reports stay in memory");
            unwritable = true;
            return;
        }
    }
    // The wall clock goes into the file only: what a run keeps in memory stays reproducible.
    nlohmann::json line = record;
    line["utc"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
}
