/*
 * Publishes the main instance at Awake and then tracks which "GBTN" object lies under the pointer.
 * Both results are static, so other menu code such as UIGamepadBTN reaches them without a
 * reference; instances with isMain unset write neither.
 */
#include "services/input/UIGamepadToMouse.h"

#include "platform/core/Reflect.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

void UIGamepadToMouse::Reflect(Fields<UIGamepadToMouse>& f) {
    f("isMain", &UIGamepadToMouse::isMain);
    f("flux", &UIGamepadToMouse::flux);
    f("wOffset", &UIGamepadToMouse::wOffset);
    f("hOffset", &UIGamepadToMouse::hOffset);
    f.Method("SetFlux", &UIGamepadToMouse::SetFlux);
}
REGISTER_COMPONENT(UIGamepadToMouse);

void UIGamepadToMouse::Awake() {
    if (isMain) gamepadToMouse = Ref<UIGamepadToMouse>(this);
}

void UIGamepadToMouse::SetFlux(float value) { flux = value; }

// The pointer's enter and exit over "GBTN" objects, followed where a pointer exists.
void UIGamepadToMouse::Update() {
    // On Android currentHover is never set here, so readers there must expect it empty.
    if (!isMain || Device::IsAndroid()) return;
    UISystem* ui = UISystem::Get();
    if (!ui) return;
    Selectable* over = ui->Raycast(Input::mousePosition());
    GameObject* go = over ? over->gameObject() : nullptr;
    // The mark may stand anywhere in the name, so "Play_GBTN_2" matches too; the test is
    // case-sensitive.
    if (go && go->name.find("GBTN") != std::string::npos)
        currentHover = Ref<GameObject>(go);
    else if (currentHover)
        currentHover = nullptr;
}
