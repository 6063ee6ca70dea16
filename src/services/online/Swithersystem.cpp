/*
 * Start activates one of two objects: Android on an Android device, PC on anything else. An unset
 * reference is skipped.
 */
#include "services/online/Swithersystem.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(Swithersystem);

void Swithersystem::Reflect(Fields<Swithersystem>& f) {
    f("PC", &Swithersystem::PC);
    f("Android", &Swithersystem::Android);
}

void Swithersystem::Start() {
    bool phone = Device::IsAndroid();
    if (PC) PC->SetActive(!phone);
    if (Android) Android->SetActive(phone);
}
