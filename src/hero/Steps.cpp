/*
 * Passes footstep calls to the Character on the parent object. Awake looks it up once, so the
 * graphics must already be a direct child of the hero by then; without one the steps are ignored.
 */
#include "hero/Steps.h"

#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void Steps::Reflect(Fields<Steps>& f) {
    f.State("character", &Steps::character);
    f.Method("LeftStep", &Steps::LeftStep);
    f.Method("RightStep", &Steps::RightStep);
}
REGISTER_COMPONENT(Steps);

void Steps::Awake() {
    Transform* parent = transform()->parent();
    character = parent ? parent->gameObject()->GetComponent<Character>() : nullptr;
}

void Steps::LeftStep() {
    if (character) character->LeftStep();
}

void Steps::RightStep() {
    if (character) character->RightStep();
}
