/*
 * Reacts to the first hero contact by starting the camera fly-by, scheduling the door and playing
 * the lever's animation. `isTriggered` is not cleared here, so later contacts do nothing.
 */
#include "world/HandleTrigger.h"

#include "hero/Hero.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "world/HeroContact.h"

void HandleTrigger::Start() {
    // An animator set in the scene wins over the object's own.
    if (!anim) anim = GetComponent<Animator>();
}

void HandleTrigger::OpenDoor() {
    if (targetDoor) targetDoor->OpenDoor();
}

void HandleTrigger::OnTriggerEnter2D(Collider2D* other) {
    if (!other || isTriggered || !Hero::Of(other->gameObject())) return;
    isTriggered = true;
    // `handlyCamera` goes in by reference and receives the camera that was made.
    FlyByOnce(handlyCamera, useHandlyCamera, targetForCamera, speed, pause);
    // The string must match the name registered in `Reflect`.
    Invoke("OpenDoor", timeToOpen);
    if (anim) anim->Play("Open");
}

void HandleTrigger::Reflect(Fields<HandleTrigger>& f) {
    f("targetDoor", &HandleTrigger::targetDoor);
    f("targetForCamera", &HandleTrigger::targetForCamera);
    f("timeToOpen", &HandleTrigger::timeToOpen);
    f("speed", &HandleTrigger::speed);
    f("pause", &HandleTrigger::pause);
    f.State("handlyCamera", &HandleTrigger::handlyCamera);
    f("useHandlyCamera", &HandleTrigger::useHandlyCamera);
    f.State("isTriggered", &HandleTrigger::isTriggered);
    f("anim", &HandleTrigger::anim);
    f.Method("OpenDoor", &HandleTrigger::OpenDoor);
}
REGISTER_COMPONENT(HandleTrigger);
