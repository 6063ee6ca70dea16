/*
 * Switches one panel object on or off; with no panel set, both calls do nothing.
 */
#include "app/sandbox/PanelSwitch.h"

#include "platform/core/Reflect.h"

void PanelSwitch::Show() {
    if (panel) panel->SetActive(true);
}

void PanelSwitch::Hide() {
    if (panel) panel->SetActive(false);
}

void PanelSwitch::Reflect(Fields<PanelSwitch>& f) {
    f("panel", &PanelSwitch::panel);
    // Data refers to these names as text.
    f.Method("Show", &PanelSwitch::Show);
    f.Method("Hide", &PanelSwitch::Hide);
}
REGISTER_COMPONENT(PanelSwitch);
