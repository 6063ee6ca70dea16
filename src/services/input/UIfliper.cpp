#include "services/input/UIfliper.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Toggle.h"
#include "services/input/UIInputManager.h"

void UIfliper::Reflect(Fields<UIfliper>& f) {
    f("Left", &UIfliper::Left);
    f("Right", &UIfliper::Right);
    f("toggleId", &UIfliper::toggleId);
    f("KeyOf", &UIfliper::KeyOf);
    f("currSide", &UIfliper::currSide);
    f.Method("switchMode", &UIfliper::switchMode);
}
REGISTER_COMPONENT(UIfliper);

namespace {
// The toggle only shows the choice here; its own event is what the player's tap sends.
void ShowToggle(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}
}  // namespace

// Read before any Start, so the input manager loads the right layout whichever of the two starts first.
void UIfliper::Awake() { currSide = Prefs::GetInt(KeyOf, 0); }

void UIfliper::Start() {
    if (currSide == 1) {
        switchMode(true);
        ShowToggle(toggleId, true);
    } else if (currSide == 0) {
        switchMode(false);
        ShowToggle(toggleId, false);
    }
}

void UIfliper::switchMode(bool value) {
    currSide = value ? 1 : 0;
    if (Left) Left->SetActive(value);
    if (Right) Right->SetActive(!value);
    Log::Info(value ? "[Switching] Left Mode" : "[Switching] Right Mode");
    UIInputManager::InitializeAgain();
    Prefs::SetInt(KeyOf, currSide);
}
