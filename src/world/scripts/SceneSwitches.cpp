/*
 * Stages scene changes by activating and deactivating linked objects, started by trigger contacts
 * or by methods registered by name in Reflect. The helpers from links skip an unset link, so a
 * component can serve with only some of its fields filled in. Beyond their own links, some methods
 * reach shared state: the active hero, GameHelper::activeGameHelper, LevelLinks, LevelSignals and
 * the veklyheneescene handle. The components do not call one another, but those that share a
 * linked object or a handle override each other, and the last call wins.
 */
#include "world/scripts/SceneSwitches.h"

#include "hero/Character.h"
#include "level/LevelLinks.h"
#include "level/LevelSignals.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "services/persistence/GameHelper.h"
#include "world/scripts/Links.h"
#include "world/scripts/StaticHandles.h"

using links::Activate;
using links::Deactivate;

namespace {
// Brings back a hero whose whole object was switched off, as destroywall::on does; it depends on
// links::Hero() still returning him while he is inactive.
void ShowHeroObject() {
    if (Character* hero = links::Hero()) hero->gameObject()->SetActive(true);
}
}  // namespace

// ---- TurnOn ----

void TurnOn::OnTriggerEnter2D(Collider2D* other) {
    // The hero's feet and circle colliders pass through without starting the scene.
    if (!other || !other->IsExactly<CapsuleCollider2D>() || !links::IsHero(other)) return;
    // Shown at once; SimpleMethod activates it again after timeToInvoke, which matters only if
    // something switched it off in between.
    Activate(on);
    if (useSkip) {
        // The prompt may keep the callback longer than this object lives, so it holds a Ref and
        // tests it; a captured raw pointer could dangle.
        Ref<TurnOn> self(this);
        auto skipped = [self] {
            if (self) self->CloseBySkip();
        };
        // A prompt set on TurnOn itself takes precedence and LevelLinks is asked only without one;
        // with neither, the scene runs with no skip.
        if (skipWith)
            skipWith(skipped, false);
        else if (LevelLinks::owners.skipWith)
            LevelLinks::owners.skipWith(skipped, false);
    }
    Invoke("SimpleMethod", timeToInvoke);
}

// Does not touch `on`, which stays active unless it sits under this object.
void TurnOn::CloseBySkip() {
    ::Destroy(gameObject());
    LevelSignals::dialogsSkipped();
}

void TurnOn::SimpleMethod() { Activate(on); }
void TurnOn::ons() {
    Activate(on);
    Deactivate(offf);
}
// Mind the names: off works on `on`, while offing and offon switch offf off and on; onandof
// activates both links and onandof2 deactivates both.
void TurnOn::off() { Deactivate(on); }
void TurnOn::offing() { Deactivate(offf); }
void TurnOn::offon() { Activate(offf); }
void TurnOn::onandof() {
    Activate(on);
    Activate(offf);
}
void TurnOn::onandof2() {
    Deactivate(on);
    Deactivate(offf);
}

// Methods are called from outside by these strings, so renaming one in C++ must leave its string
// unchanged.
void TurnOn::Reflect(Fields<TurnOn>& f) {
    f("on", &TurnOn::on);
    f("offf", &TurnOn::offf);
    f("timeToInvoke", &TurnOn::timeToInvoke).Range(0, 1e6);
    f("useSkip", &TurnOn::useSkip);
    f.Method("CloseBySkip", &TurnOn::CloseBySkip);
    f.Method("SimpleMethod", &TurnOn::SimpleMethod);
    f.Method("onn", &TurnOn::onn);
    f.Method("onhelper", &TurnOn::onhelper);
    f.Method("ons", &TurnOn::ons);
    f.Method("ons2", &TurnOn::ons2);
    f.Method("off", &TurnOn::off);
    f.Method("offing", &TurnOn::offing);
    f.Method("offon", &TurnOn::offon);
    f.Method("onandof", &TurnOn::onandof);
    f.Method("onandof2", &TurnOn::onandof2);
    f.Method("offcollider", &TurnOn::offcollider);
}
REGISTER_COMPONENT(TurnOn);

// ---- turnon3 ----

void turnon3::OnTriggerEnter2D(Collider2D* other) {
    // Accepts any collider that IsHero does, not just a capsule, so several of the hero's
    // colliders may each run this; repeating the switches changes nothing.
    if (!links::IsHero(other)) return;
    Activate(on);
    Activate(on2);
    Activate(on3);
    Deactivate(offf);
}

// The shared scene object goes off before `on` is shown, so if both are the same object it ends up
// active.
void turnon3::ons() {
    Deactivate(veklyheneescene::activeveklyheneescene);
    Activate(on);
    Deactivate(offf);
}
void turnon3::offscen() { Deactivate(veklyheneescene::activeveklyheneescene); }
// Uses the linked character, while onCharecter looks up the active hero; with character unset this
// does nothing.
void turnon3::ofCharecter() {
    if (character) character->LockPlayer(true);
}
void turnon3::of() { Deactivate(offf); }
void turnon3::onCharecter() { ShowHeroObject(); }
void turnon3::onn() { Activate(on); }
void turnon3::onn2() { Activate(on2); }

void turnon3::Reflect(Fields<turnon3>& f) {
    f("on", &turnon3::on);
    f("on2", &turnon3::on2);
    f("on3", &turnon3::on3);
    f("offf", &turnon3::offf);
    f("character", &turnon3::character);
    f.Method("ons", &turnon3::ons);
    f.Method("offscen", &turnon3::offscen);
    f.Method("ofCharecter", &turnon3::ofCharecter);
    f.Method("of", &turnon3::of);
    f.Method("onCharecter", &turnon3::onCharecter);
    f.Method("onn", &turnon3::onn);
    f.Method("onn2", &turnon3::onn2);
}
REGISTER_COMPONENT(turnon3);

// ---- Turnoncan ----

void Turnoncan::OnTriggerEnter2D(Collider2D* other) {
    if (!links::IsHero(other)) return;
    Activate(on);
    Deactivate(of);
}

void Turnoncan::ons() { Activate(on); }
void Turnoncan::Onandof() {
    Activate(on);
    Deactivate(of);
}
// Leaves can2 as the only one of the five links switched on.
void Turnoncan::off() {
    Deactivate(of);
    Deactivate(on);
    Deactivate(can1);
    Activate(can2);
    Deactivate(img);
}
void Turnoncan::onCharecter1() {
    ShowHeroObject();
    ::Destroy(gameObject());
}
void Turnoncan::onCharecter() {
    onCharecter1();
    // Reads a member after onCharecter1 has asked for this object's removal, so it relies on that
    // removal being deferred.
    Activate(of);
}
// Switches `of`, not `on`; the method for `on` is ons.
void Turnoncan::onn() { Activate(of); }
void Turnoncan::offf() {
    Deactivate(can1);
    Deactivate(can2);
}
void Turnoncan::onnn() {
    Activate(can1);
    Activate(can2);
}
// can1 is also switched by off, offf and onnn, so any of those calls overrides what onmusic or
// ofmusic has set.
void Turnoncan::onmusic() { Activate(can1); }
void Turnoncan::ofmusic() { Deactivate(can1); }
void Turnoncan::offff() { Deactivate(can2); }
// Closing goes through the helper's own method, while open only reactivates its object; both do
// nothing when there is no active helper.
void Turnoncan::close() {
    if (GameHelper::activeGameHelper) GameHelper::activeGameHelper->close();
}
void Turnoncan::open() {
    if (GameHelper::activeGameHelper) GameHelper::activeGameHelper->gameObject()->SetActive(true);
}
// Inside this class the plain name Destroy means this method, which takes no argument, so the
// engine's function needs the leading `::` to be found.
void Turnoncan::Destroy() { ::Destroy(gameObject()); }
// Goes through HidePlayer instead of the object's active switch, unlike onCharecter1, and keeps
// this object.
void Turnoncan::Oncharacter3() {
    if (Character* hero = links::Hero()) hero->HidePlayer(false);
}

void Turnoncan::Reflect(Fields<Turnoncan>& f) {
    f("on", &Turnoncan::on);
    f("of", &Turnoncan::of);
    f("can1", &Turnoncan::can1);
    f("can2", &Turnoncan::can2);
    f("img", &Turnoncan::img);
    f.Method("ons", &Turnoncan::ons);
    f.Method("Onandof", &Turnoncan::Onandof);
    f.Method("off", &Turnoncan::off);
    f.Method("onCharecter1", &Turnoncan::onCharecter1);
    f.Method("onCharecter", &Turnoncan::onCharecter);
    f.Method("onn", &Turnoncan::onn);
    f.Method("offf", &Turnoncan::offf);
    f.Method("onnn", &Turnoncan::onnn);
    f.Method("onmusic", &Turnoncan::onmusic);
    f.Method("ofmusic", &Turnoncan::ofmusic);
    f.Method("offff", &Turnoncan::offff);
    f.Method("close", &Turnoncan::close);
    f.Method("open", &Turnoncan::open);
    f.Method("Destroy", &Turnoncan::Destroy);
    f.Method("Oncharacter3", &Turnoncan::Oncharacter3);
}
REGISTER_COMPONENT(Turnoncan);

// ---- Omdialog ----

void Omdialog::OnTriggerEnter2D(Collider2D* /*other*/) { Deactivate(predmet); }

// With no `on` to show, offf is left as it is, so the old object does not disappear without a
// replacement.
void Omdialog::ons() {
    if (!on) return;
    Activate(on);
    Deactivate(offf);
}
void Omdialog::on3() { Activate(on2); }
// Here offf is the condition: if it is unset, the dialog is not opened either.
void Omdialog::picter() {
    if (!offf) return;
    Deactivate(offf);
    Activate(dialog);
}
void Omdialog::cutenergy() {
    if (Character* hero = links::Hero()) hero->SetEnergy(0);
}

void Omdialog::Reflect(Fields<Omdialog>& f) {
    f("on", &Omdialog::on);
    f("offf", &Omdialog::offf);
    f("on2", &Omdialog::on2);
    f("dialog", &Omdialog::dialog);
    f("predmet", &Omdialog::predmet);
    f.Method("ons", &Omdialog::ons);
    f.Method("on3", &Omdialog::on3);
    f.Method("picter", &Omdialog::picter);
    f.Method("cutenergy", &Omdialog::cutenergy);
}
REGISTER_COMPONENT(Omdialog);

// ---- destroywall ----

void destroywall::OnTriggerEnter2D(Collider2D* /*other*/) {
    // No hero check: any collider that enters swaps the wall for vhod.
    Activate(vhod);
    Deactivate(wall);
}

// The wall is only deactivated, not removed, so it can be activated again.
void destroywall::destroy() { Deactivate(wall); }
void destroywall::on() {
    // The whole hero goes, not only his graphics; a later scene step brings him back.
    if (Character* hero = links::Hero()) hero->gameObject()->SetActive(false);
    // Shown even when there was no active hero to hide.
    Activate(Animeon);
}

void destroywall::Reflect(Fields<destroywall>& f) {
    f("wall", &destroywall::wall);
    f("vhod", &destroywall::vhod);
    f("Animeon", &destroywall::Animeon);
    f.Method("destroy", &destroywall::destroy);
    f.Method("on", &destroywall::on);
}
REGISTER_COMPONENT(destroywall);
