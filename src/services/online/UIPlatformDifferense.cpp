#include "services/online/UIPlatformDifferense.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(UIPlatformDifferense);

void UIPlatformDifferense::Reflect(Fields<UIPlatformDifferense>& f) {
    f("objPanel", &UIPlatformDifferense::objPanel);
    f("isPlatformPC", &UIPlatformDifferense::isPlatformPC);
    f("disableThis", &UIPlatformDifferense::disableThis);
}

// A set isPlatformPC marks a panel the desktop does not show; unset, one the phone does not show.
void UIPlatformDifferense::Awake() {
    // disableThis only matters inside a scene editor, which the game does not have.
    if (!objPanel) return;
    bool hide = isPlatformPC ? Device::IsDesktop() : Device::IsAndroid();
    if (hide) objPanel->transform()->SetLocalScale({0, 0, 0});
}
