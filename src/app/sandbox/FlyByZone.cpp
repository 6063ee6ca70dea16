/*
 * Starts a fly-by camera along a path set in the level's data when a hero enters the trigger.
 */
#include "app/sandbox/FlyByZone.h"

#include "hero/HandlyCamera.h"
#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void FlyByZone::OnTriggerEnter2D(Collider2D* other) {
    if (used || !other || !Hero::Of(other->gameObject())) return;
    // Set at once, so another of the hero's colliders entering starts no second camera.
    used = true;
    HandlyCamera::CreateHandly(posA, posB, speed, pause);
}

void FlyByZone::Reflect(Fields<FlyByZone>& f) {
    f("posA", &FlyByZone::posA);
    f("posB", &FlyByZone::posB);
    f("speed", &FlyByZone::speed);
    f("pause", &FlyByZone::pause);
    f("used", &FlyByZone::used);
}
REGISTER_COMPONENT(FlyByZone);
