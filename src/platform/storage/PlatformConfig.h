#pragma once
#include <string>

// Addresses and identifiers the game is configured with (data/config.json).
struct PlatformConfig {
    std::string probeUrl;
    float connectTimeoutSeconds = 5;
    float totalTimeoutSeconds = 10;
    std::string rewardedUnitId;
    std::string translationEndpoint;

    // Read once from the content folder; a missing or bad file is reported and the defaults above are used.
    static const PlatformConfig& Get();
    static void Set(const PlatformConfig& config);  // tests and --content switches
    static void Reload();
};
