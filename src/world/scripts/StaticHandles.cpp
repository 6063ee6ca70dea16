/*
 * Switches objects through static handles such as onn::activeonn, so a component can act on a
 * target it has no link to. Unset handles are skipped, so a handle must be filled before the
 * Start, Update or hook that reads it, or that step has no effect. Several components share one
 * handle, and the last call decides the object's state.
 */
#include "world/scripts/StaticHandles.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "world/scripts/Links.h"

using links::Activate;
using links::Deactivate;

void onn::Reflect(Fields<onn>& /*f*/) {}
REGISTER_COMPONENT(onn);
void offstatic::Reflect(Fields<offstatic>& f) { f("of", &offstatic::of); }
REGISTER_COMPONENT(offstatic);
// ofstatic and offstatic are separate handles one letter apart: tutorial uses the first,
// distoyeron the second.
void ofstatic::Reflect(Fields<ofstatic>& /*f*/) {}
REGISTER_COMPONENT(ofstatic);
void onstatic::Reflect(Fields<onstatic>& /*f*/) {}
REGISTER_COMPONENT(onstatic);
void veklyheneescene::Reflect(Fields<veklyheneescene>& /*f*/) {}
REGISTER_COMPONENT(veklyheneescene);
void vklyhenen::Reflect(Fields<vklyhenen>& f) { f("Onobj", &vklyhenen::Onobj); }
REGISTER_COMPONENT(vklyhenen);

void starttt::timers() { Deactivate(startob); }
void starttt::Reflect(Fields<starttt>& f) {
    f("startob", &starttt::startob);
    f.Method("timers", &starttt::timers);
}
REGISTER_COMPONENT(starttt);

// Switches off the same object that finderobject::findobj switches on again.
void assd::Start() { Deactivate(onn::activeonn); }
void assd::Reflect(Fields<assd>& /*f*/) {}
REGISTER_COMPONENT(assd);

void finderobject::findobj() { Activate(onn::activeonn); }
void finderobject::Reflect(Fields<finderobject>& f) { f.Method("findobj", &finderobject::findobj); }
REGISTER_COMPONENT(finderobject);

void distoyeron::Start() {
    // on1 goes off in any case; the shared object comes on only with an active hero more than 12
    // away, such as at 12.5.
    Deactivate(on1);
    // Exactly 12 away still counts as near.
    if (links::Hero() && links::DistanceToHero(*this) > 12) Activate(offstatic::activeoffstatic);
}
// Same activation as in Start, without the distance test.
void distoyeron::on() { Activate(offstatic::activeoffstatic); }
void distoyeron::Reflect(Fields<distoyeron>& f) {
    f("on1", &distoyeron::on1);
    f.Method("on", &distoyeron::on);
}
REGISTER_COMPONENT(distoyeron);

void tutorial::Update() {
    Deactivate(ofstatic::activeofstatic);
    Activate(onstatic::activeonstatic);
    Destroy(gameObject());
    SetEnabled(false);  // acts once, even before the removal takes effect
}
void tutorial::Reflect(Fields<tutorial>& /*f*/) {}
REGISTER_COMPONENT(tutorial);

void Tutorial2::Start() {
    // Reverses the activation made by tutorial::Update if that ran earlier, and shows the
    // veklyheneescene object in its place.
    Deactivate(onstatic::activeonstatic);
    Activate(veklyheneescene::activeveklyheneescene);
}
void Tutorial2::Reflect(Fields<Tutorial2>& /*f*/) {}
REGISTER_COMPONENT(Tutorial2);

// Any collider will do; it hides the object that Tutorial2 shows.
void world::off::OnTriggerEnter2D(Collider2D* /*other*/) {
    Deactivate(veklyheneescene::activeveklyheneescene);
}
void world::off::Reflect(Fields<off>& /*f*/) {}
// The class sits in namespace world, so its registered name is given separately.
REGISTER_COMPONENT_AS(world::off, "off");

void musicoff::of() { Destroy(gameObject()); }
void musicoff::Reflect(Fields<musicoff>& f) {
    f("offf", &musicoff::offf);
    f.Method("of", &musicoff::of);
}
REGISTER_COMPONENT(musicoff);

void musicof::offfind() {
    // Looked up at the time of the call, so no link is needed; with no musicoff found, nothing
    // happens.
    if (auto* m = FindObjectOfType<musicoff>()) m->of();
}
void musicof::Reflect(Fields<musicof>& f) { f.Method("offfind", &musicof::offfind); }
REGISTER_COMPONENT(musicof);
