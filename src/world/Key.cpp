#include "world/Key.h"

#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "world/CharKeyBag.h"

void Key::OnTriggerEnter2D(Collider2D* other) {
    if (taken_ || !other || !other->CompareTag("Character")) return;
    // The hero has several colliders; the key goes into the bag once.
    taken_ = true;
    CharKeyBag::AddKey(key_id);
    // The fly-by camera belongs to the hero's cameras, not built yet: no fly-by is made.
    Destroy(gameObject());
}

void Key::Reflect(Fields<Key>& f) {
    f("key_id", &Key::key_id);
    f("useHandlyCamera", &Key::useHandlyCamera);
    f("targetForCamera", &Key::targetForCamera);
    f("speed", &Key::speed);
    f("pause", &Key::pause);
}
REGISTER_COMPONENT(Key);
