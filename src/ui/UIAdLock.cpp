/*
 * Blocks the screen with a mask and a waiting text while an ad loads. GooglePlayManager calls the
 * hook installed at the end of the file, which picks the fade or this lock; SetLock acts on the
 * instance Awake registered, and Update animates the text and counts down.
 */
#include "ui/UIAdLock.h"

#include <cmath>
#include <string>

#include "hero/CharHandler.h"
#include "level/LevelLinks.h"
#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "services/online/GooglePlayManager.h"
#include "services/settings/SettingManager.h"

void UIAdLock::Awake() {
    adLock = this;
    lang = SettingManager::GetLangID();
    if (blackmask) blackmask->SetActive(false);
}

void UIAdLock::SetLock(bool isLocked) {
    Log::Info(std::string("[ADlock SHOW] is ") + (isLocked ? "True" : "False"));
    UIAdLock* lock = adLock.get();
    if (!lock) return;
    if (lock->blackmask) lock->blackmask->SetActive(isLocked);
    // Both locking and unlocking restart the count, so a repeated lock gets a full 10 s again.
    lock->timer = 0;
}

void UIAdLock::Update() {
    if (!blackmask || !blackmask->activeSelf()) return;
    // The phase runs from 0 to 3 s and adds a dot as it passes 0, 1 and 2; at 1.5 s the text ends
    // in two dots.
    float phase = std::fmod(Time::time(), 3.f);
    std::string dots;
    for (int k = 0; k < 3; ++k)
        if (phase > float(k)) dots += ".";
    if (title) title->text = waitText.Get() + dots;
    timer += Time::deltaTime();
    if (timer > 10) SetLock(false);
}

void UIAdLock::Reflect(Fields<UIAdLock>& f) {
    f("lang", &UIAdLock::lang);
    f("blackmask", &UIAdLock::blackmask);
    f("title", &UIAdLock::title);
    f("waitText", &UIAdLock::waitText);
    f("timer", &UIAdLock::timer);
}
REGISTER_COMPONENT(UIAdLock);

namespace {
// Outside a level (no hero set-up) a fade covers the loading ad; inside, the lock.
[[maybe_unused]] const bool adCoverInstalled = [] {
    GooglePlayManager::coverLoadingAd = [](bool shown) {
        if (!CharHandler::charHandler) {
            if (shown)
                LevelLinks::ShowShadow(1);
            else
                LevelLinks::HideShadow(1, 0);
        } else {
            UIAdLock::SetLock(shown);
        }
    };
    return true;
}();
}  // namespace
