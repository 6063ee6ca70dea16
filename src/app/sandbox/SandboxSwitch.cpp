/*
 * Sets or flips the active state of a list of objects, skipping empty entries; the three
 * operations are registered by name.
 */
#include "app/sandbox/SandboxSwitch.h"

#include "platform/core/Reflect.h"

void SandboxSwitch::On() {
    for (auto& t : targets)
        if (t) t->SetActive(true);
}

void SandboxSwitch::Off() {
    for (auto& t : targets)
        if (t) t->SetActive(false);
}

void SandboxSwitch::Toggle() {
    // Each target flips from its own state, so a mixed pair of on and off becomes off and on.
    for (auto& t : targets)
        if (t) t->SetActive(!t->activeSelf());
}

void SandboxSwitch::Reflect(Fields<SandboxSwitch>& f) {
    f("targets", &SandboxSwitch::targets);
    f.Method("On", &SandboxSwitch::On);
    f.Method("Off", &SandboxSwitch::Off);
    f.Method("Toggle", &SandboxSwitch::Toggle);
}
REGISTER_COMPONENT(SandboxSwitch);
