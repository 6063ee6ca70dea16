/*
 * Applies the saved screen resolution on desktop and writes the settings back. Awake and OnEnable
 * both call LoadAndApply, and a static flag lets just the first call of any instance do the work.
 * On a first run the stored choice is replaced by the list entry nearest to the display.
 */
#include "ui/ScreenResolutionManager.h"

#include <limits>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "services/settings/SettingsPackage.h"
#include "ui/UIMenuSettings.h"

void ScreenResolutionManager::Awake() { LoadAndApply(); }

void ScreenResolutionManager::OnEnable() { LoadAndApply(); }

int ScreenResolutionManager::GetClosestResolutionID(const std::vector<CustomResolution>& resolutions) {
    Resolution display = Device::DisplaySize();
    Log::Info("Display Resolution: " + std::to_string(display.width) + "x" + std::to_string(display.height));
    float bestW = std::numeric_limits<float>::max(), bestH = std::numeric_limits<float>::max();
    int answer = 0;
    for (int i = 0; i < int(resolutions.size()); ++i) {
        float w = float(std::abs(display.width - resolutions[i].width));
        float h = float(std::abs(display.height - resolutions[i].height));
        // Both differences must be no worse than the best so far, so the list order matters and
        // ties go to the later entry. On a 1920x1080 display, 1920x1200 (0, 120) beats an earlier
        // 1280x720 (640, 360), but a following 1600x1080 (320, 0) is rejected for its width. An
        // empty list yields 0.
        if (w <= bestW && h <= bestH) {
            answer = i;
            bestW = w;
            bestH = h;
        }
    }
    return answer;
}

void ScreenResolutionManager::LoadAndApply() {
    if (isLoaded) return;
    isLoaded = true;
    if (!Device::IsDesktop() || !menuSettings) return;
    bool firstRun = Prefs::GetInt("firstLoad", 0) <= 0;
    const auto& list = menuSettings->resolutions;
    int closest = GetClosestResolutionID(list);
    SettingsData data = SettingsPackage::Load();
    if (firstRun) data.resolutionID = closest;
    int id = data.ResolutionIndex(list.size());
    // The bound check covers an empty list, where no index is valid.
    if (id < int(list.size()) && list[id].Usable())
        Device::SetResolution(list[id].width, list[id].height, data.fullscreen);
    SettingsPackage::Save(data);
}

void ScreenResolutionManager::Reflect(Fields<ScreenResolutionManager>& f) {
    f("menuSettings", &ScreenResolutionManager::menuSettings);
}
REGISTER_COMPONENT(ScreenResolutionManager);
