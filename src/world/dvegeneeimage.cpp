/*
 * Turns its object about the z axis at each update. Opendor, callable by its registered name,
 * starts the "Open" animation and schedules OpenDoor after timeToOpen.
 */
#include "world/dvegeneeimage.h"

#include "platform/base/Log.h"
#include "platform/core/Codecs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void dvegeneeimage::Update() {
    Vector3 e = transform()->localEulerAngles();
    // Speed is a rate per second: at 90, a frame of 0.02 s adds 1.8 to the angle.
    e.z += Speed * Time::deltaTime();
    transform()->SetLocalEulerAngles(e);
}

void dvegeneeimage::Opendor() {
    // The delayed call is made by name, so this string must stay equal to the one registered in
    // Reflect.
    Invoke("OpenDoor", timeToOpen);
    if (anim) anim->Play("Open");
}

void dvegeneeimage::OpenDoor() {
    // The hook was never given a door to open; say so once instead of failing silently at every pull.
    if (warned_) return;
    warned_ = true;
    Log::Warning("dvegeneeimage on " + gameObject()->name +
                 ": no door to open, the OpenDoor step does nothing");
}

void dvegeneeimage::Reflect(Fields<dvegeneeimage>& f) {
    f("Speed", &dvegeneeimage::Speed);
    f("timeToOpen", &dvegeneeimage::timeToOpen);
    f("anim", &dvegeneeimage::anim);
    f.Method("Opendor", &dvegeneeimage::Opendor);
    f.Method("OpenDoor", &dvegeneeimage::OpenDoor);
}
REGISTER_COMPONENT(dvegeneeimage);
