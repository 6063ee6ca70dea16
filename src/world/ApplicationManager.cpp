/*
 * Passes a menu event to Device::Quit; Reflect registers the method under its name.
 */
#include "world/ApplicationManager.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

void ApplicationManager::Quit() { Device::Quit(); }

void ApplicationManager::Reflect(Fields<ApplicationManager>& f) {
    f.Method("Quit", &ApplicationManager::Quit);
}
REGISTER_COMPONENT(ApplicationManager);
