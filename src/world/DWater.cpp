/*
 * Stops the drop at its first trigger contact, whatever it touched, plays the burst and destroys
 * the object half a second later; isTriggered makes later contacts do nothing.
 */
#include "world/DWater.h"

#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

void DWater::OnTriggerEnter2D(Collider2D* /*other*/) {
    if (isTriggered) return;
    isTriggered = true;
    if (rb) rb->SetSimulated(false);
    if (anim) anim->Play("Flush");
    Invoke("LateDestroy", 0.5f);
}

void DWater::LateDestroy() { Destroy(gameObject()); }

void DWater::Reflect(Fields<DWater>& f) {
    f("anim", &DWater::anim);
    f("rb", &DWater::rb);
    f.State("isTriggered", &DWater::isTriggered);
    f.Method("LateDestroy", &DWater::LateDestroy);
}
REGISTER_COMPONENT(DWater);
