/*
 * Offers vertical sync counts 0 to 4 as separate methods without arguments, registered by name in
 * Reflect. Each hands its number to Device::SetVSyncCount, and the component keeps no state of its
 * own.
 */
#include "services/online/vsync.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(vsync);

void vsync::Reflect(Fields<vsync>& f) {
    f.Method("DontSync", &vsync::DontSync);
    f.Method("VSync1", &vsync::VSync1);
    f.Method("VSync2", &vsync::VSync2);
    f.Method("VSync3", &vsync::VSync3);
    f.Method("VSync4", &vsync::VSync4);
}

void vsync::DontSync() { Device::SetVSyncCount(0); }
void vsync::VSync1() { Device::SetVSyncCount(1); }
void vsync::VSync2() { Device::SetVSyncCount(2); }
void vsync::VSync3() { Device::SetVSyncCount(3); }
void vsync::VSync4() { Device::SetVSyncCount(4); }
