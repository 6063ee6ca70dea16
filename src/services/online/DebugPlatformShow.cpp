/*
 * Writes the platform's name into the Text on its own object at every update, and does nothing
 * when there is no Text.
 */
#include "services/online/DebugPlatformShow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(DebugPlatformShow);

void DebugPlatformShow::Reflect(Fields<DebugPlatformShow>&) {}

void DebugPlatformShow::Update() {
    if (Text* label = gameObject()->GetComponent<Text>())
        label->text = std::string("Platform is: ") + Device::PlatformName();
}
