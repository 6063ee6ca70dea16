/*
 * Fills one process-wide configuration from config.json in the content folder the first time Get
 * needs it, then answers from memory. Load builds a whole value before Set or Reload style
 * assignment puts it in place, so callers never see a half-read configuration.
 */
#include "platform/storage/PlatformConfig.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/FileContext.h"
#include "platform/core/Reflect.h"
#include "platform/storage/SaveFiles.h"

namespace {
// Empty until the first Get, Set or Reload. A Set that comes before any Get therefore keeps the
// file from being read at all.
std::optional<PlatformConfig>& Current() {
    static std::optional<PlatformConfig> config;
    return config;
}

// A timeout becomes milliseconds for the web library: beyond a day it would not fit its integer.
float Seconds(const nlohmann::json& v, const char* field) {
    FileContext ctx(std::string("field '") + field + "': ");
    float s = reflect_detail::ReadFloat(v, ctx);
    // The test is negated so that NaN, which fails both comparisons, is refused too.
    if (!(s >= 0 && s <= 86400)) ctx.Fail("out of range for the field (0 to 86400), got " + v.dump());
    return s;
}

PlatformConfig Load() {
    PlatformConfig config;
    auto path = Paths::Content("config.json");
    auto text = SaveFiles::ReadWhole(path);
    if (!text) {
        Log::Error("No configuration at " + path.string() + "; web and ads stay unconfigured");
        return config;
    }
    try {
        auto doc = nlohmann::json::parse(*text);
        config.probeUrl = doc.at("probe").at("url").get<std::string>();
        const auto& web = doc.at("web");
        config.connectTimeoutSeconds = Seconds(web.at("connectTimeoutSeconds"), "connectTimeoutSeconds");
        config.totalTimeoutSeconds = Seconds(web.at("totalTimeoutSeconds"), "totalTimeoutSeconds");
        config.rewardedUnitId = doc.at("ads").at("rewardedUnitId").get<std::string>();
        config.translationEndpoint = doc.at("translation").at("endpoint").get<std::string>();
    } catch (const std::exception& e) {  // a JSON error or a DataError
        Log::Error(path.string() + ": " + e.what());
        // Fields read before the error are thrown away as well: a good probe address followed by a
        // bad timeout leaves every field at its default.
        return PlatformConfig{};
    }
    return config;
}
}  // namespace

const PlatformConfig& PlatformConfig::Get() {
    if (!Current()) Current() = Load();
    return *Current();
}

void PlatformConfig::Set(const PlatformConfig& config) { Current() = config; }

void PlatformConfig::Reload() { Current() = Load(); }
