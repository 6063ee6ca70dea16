/*
 * Shows or hides a whole list of objects together, skipping empty entries; both operations are
 * registered by name for callers that know only the name.
 */
#include "app/sandbox/SandboxLevelSet.h"

#include "platform/core/Reflect.h"

void SandboxLevelSet::ShowLevel() {
    for (auto& o : objects)
        if (o) o->SetActive(true);
}

void SandboxLevelSet::HideLevel() {
    for (auto& o : objects)
        if (o) o->SetActive(false);
}

void SandboxLevelSet::Reflect(Fields<SandboxLevelSet>& f) {
    f("objects", &SandboxLevelSet::objects);
    f.Method("ShowLevel", &SandboxLevelSet::ShowLevel);
    f.Method("HideLevel", &SandboxLevelSet::HideLevel);
}
REGISTER_COMPONENT(SandboxLevelSet);
