/*
 * Opens the door on the hero's touch if the bag holds its key, and starts a camera fly-by on the
 * first touch. An open door ignores touches, while isFound only stops the fly-by from repeating.
 * OpenDoor itself checks no key, so other callers can open the door directly.
 */
#include "world/DoorSystem.h"

#include "hero/Hero.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "world/CharKeyBag.h"
#include "world/HeroContact.h"

void DoorSystem::Start() {
    if (!anim) anim = GetComponent<Animator>();
}

void DoorSystem::OpenDoor() {
    isOpen = true;
    if (anim) anim->Play("Open");
}

void DoorSystem::OnTriggerEnter2D(Collider2D* other) {
    if (!other || isOpen || !other->CompareTag("Character")) return;
    if (!Hero::Of(other->gameObject())) return;
    // With needKey off, touching never opens the door. The touch that opens it can still start the
    // fly-by.
    if (needKey && CharKeyBag::HasKey(key_id)) OpenDoor();
    // The first touch shows where the door leads; later touches only try the key.
    if (!isFound) FlyByOnce(handlyCamera, useHandlyCamera, targetForCamera, speed, pause);
    isFound = true;
}

void DoorSystem::Reflect(Fields<DoorSystem>& f) {
    f("key_id", &DoorSystem::key_id);
    f("needKey", &DoorSystem::needKey);
    f("targetForCamera", &DoorSystem::targetForCamera);
    f("speed", &DoorSystem::speed);
    f("pause", &DoorSystem::pause);
    f.State("handlyCamera", &DoorSystem::handlyCamera);
    f("useHandlyCamera", &DoorSystem::useHandlyCamera);
    f.State("isFound", &DoorSystem::isFound);
    f.State("isOpen", &DoorSystem::isOpen);
    f("anim", &DoorSystem::anim);
    f.Method("OpenDoor", &DoorSystem::OpenDoor);
}
REGISTER_COMPONENT(DoorSystem);
