/*
 * Opens the input settings window a short delay after being enabled, if the static flag requests
 * it.
 */
#include "ui/InputSettingsHandler.h"

#include "platform/core/Reflect.h"
#include "ui/UITotalMenuManager.h"

void InputSettingsHandler::OnEnable() { Invoke("OpenSettings", 0.1f); }

void InputSettingsHandler::OpenSettings() {
    if (!openInputSettings) return;
    // Cleared before opening, so one request opens the window only once.
    openInputSettings = false;
    UITotalMenuManager::OpenMenu(kInputSettingsWindow);
}

void InputSettingsHandler::Reflect(Fields<InputSettingsHandler>& f) {
    f.Method("OpenSettings", &InputSettingsHandler::OpenSettings);
}
REGISTER_COMPONENT(InputSettingsHandler);
