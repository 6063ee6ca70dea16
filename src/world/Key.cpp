/*
 * Turns the first touch by a collider tagged Character into a key in the bag and a camera fly-by,
 * then removes the key's object.
 */
#include "world/Key.h"

#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "world/CharKeyBag.h"
#include "world/HeroContact.h"

void Key::OnTriggerEnter2D(Collider2D* other) {
    // A touch by anything else returns before taken_ is set, so the key stays available.
    if (taken_ || !other || !other->CompareTag("Character")) return;
    // The hero has several colliders; the key goes into the bag once.
    taken_ = true;
    CharKeyBag::AddKey(key_id);
    FlyByOnce(handlyCamera, useHandlyCamera, targetForCamera, speed, pause);
    Destroy(gameObject());
}

void Key::Reflect(Fields<Key>& f) {
    f("key_id", &Key::key_id);
    f("useHandlyCamera", &Key::useHandlyCamera);
    f("targetForCamera", &Key::targetForCamera);
    f("speed", &Key::speed);
    f("pause", &Key::pause);
    f.State("handlyCamera", &Key::handlyCamera);
}
REGISTER_COMPONENT(Key);
