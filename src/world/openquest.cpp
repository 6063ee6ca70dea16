#include "world/openquest.h"

#include "platform/base/Log.h"
#include "platform/core/Codecs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void openquest::Start() {
    if (!anim) anim = GetComponent<Animator>();
}

void openquest::Opendor() {
    isOpen = true;
    Invoke("OpenDoor", timeToOpen);
    if (anim) anim->Play("Open");
}

void openquest::OpenDoor() {
    // The hook was never given a door to open; say so once instead of failing silently at every pull.
    if (warned_) return;
    warned_ = true;
    Log::Warning("openquest on " + gameObject()->name + ": no door to open, the OpenDoor step does nothing");
}

void openquest::Reflect(Fields<openquest>& f) {
    f("timeToOpen", &openquest::timeToOpen);
    f("anim", &openquest::anim);
    f.State("isOpen", &openquest::isOpen);
    f.Method("Opendor", &openquest::Opendor);
    f.Method("OpenDoor", &openquest::OpenDoor);
}
REGISTER_COMPONENT(openquest);
