/*
 * Asks Android for read and then write access to storage when razreshenee is called, which is also
 * registered by name for callers outside C++.
 */
#include "ui/Activerazreheneya.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

void Activerazreheneya::razreshenee() {
    Device::RequestStoragePermission("android.permission.READ_EXTERNAL_STORAGE");
    Device::RequestStoragePermission("android.permission.WRITE_EXTERNAL_STORAGE");
}

void Activerazreheneya::Reflect(Fields<Activerazreheneya>& f) {
    f.Method("razreshenee", &Activerazreheneya::razreshenee);
}
REGISTER_COMPONENT(Activerazreheneya);
