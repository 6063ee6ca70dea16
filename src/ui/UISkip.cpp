/*
 * Waits for a skip and runs a stored callback after a delay. SkipWith arms it, Update or the
 * screen button leads to SkipSpace, and SkipSpace disarms it and schedules SkipAfterTime, which
 * runs the callback and lifts the shadow.
 */
#include "ui/UISkip.h"

#include "level/LevelLinks.h"
#include "platform/core/Reflect.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "ui/UITotalShadow.h"

void UISkip::Awake() { skip = this; }

void UISkip::SetInited(bool value) {
    // The flag changes even without a panel, so the keys work when no picture is assigned.
    isInited_ = value;
    if (skipPanel && skipPanel->gameObject()->activeSelf() != value)
        skipPanel->gameObject()->SetActive(value);
}

void UISkip::SkipWith(ReturnSkip callback, bool shadows) {
    if (!skip) return;
    UISkip& s = *skip;
    if (s.isInited()) return;
    s.returnSkip = std::move(callback);
    s.SetInited(true);
    s.showShadows = shadows;
}

void UISkip::Break() {
    if (!skip) return;
    skip->_Break();
}

void UISkip::_Break() {
    SetInited(false);
    // Also cancels a skip already waiting out its half second: SkipAfterTime then finds no
    // callback, but still hides the shadow.
    returnSkip = nullptr;
}

void UISkip::Update() {
    if (!isInited()) return;
    // On release, so the press that skips does not also reach what comes after.
    if (Input::GetKeyUp(KeyCode::Space)) SkipSpace();
    if (Input::GetKeyUp(KeyCode::JoystickButton0)) SkipSpace();
}

void UISkip::Skip() {
    if (!Device::IsAndroid()) return;
    SkipSpace();
}

void UISkip::SkipSpace() {
    if (!isInited()) return;
    // Disarmed first, so Space and the pad button released in the same frame count as one skip.
    SetInited(false);
    Invoke("SkipAfterTime", 0.5f);
    if (showShadows) UITotalShadow::OnShowShadow(1);
}

void UISkip::SkipAfterTime() {
    if (returnSkip) {
        // Moved out before the call, so a callback that arms a new skip does not have it erased
        // afterwards.
        ReturnSkip run = std::move(returnSkip);
        returnSkip = nullptr;
        run();
    }
    if (showShadows) UITotalShadow::OnHideShadow(1);
}

void UISkip::Reflect(Fields<UISkip>& f) {
    f("skipPanel", &UISkip::skipPanel);
    f("showShadows", &UISkip::showShadows);
    f.Method("Skip", &UISkip::Skip);
    f.Method("SkipSpace", &UISkip::SkipSpace);
    f.Method("SkipAfterTime", &UISkip::SkipAfterTime);
    f.Method("_Break", &UISkip::_Break);
}
REGISTER_COMPONENT(UISkip);

namespace {
[[maybe_unused]] const bool skipLinked = [] {
    LevelLinks::owners.skipWith = [](std::function<void()> callback, bool showShadows) {
        UISkip::SkipWith(std::move(callback), showShadows);
    };
    LevelLinks::owners.skipBreak = &UISkip::Break;
    return true;
}();
}  // namespace
