/*
 * Small components that switch Animators, colliders, sprite flipping and draw order, in answer to
 * triggers or to methods registered by name. The helpers Enable, EnableCollider and Order skip
 * unset links, so a component works with only part of its fields filled in. Some methods act on
 * the Animator of their own object, others on the linked portal_anim.
 */
#include "world/scripts/AnimationSwitches.h"

#include "hero/ColorBlink.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "world/scripts/Links.h"

namespace {
void Enable(Animator* anim, bool on) {
    if (anim) anim->SetEnabled(on);
}
// Lets a linked Ref share the null check used for a raw GetComponent result.
void Enable(const Ref<Animator>& anim, bool on) { Enable(anim.get(), on); }
// Only the collider is switched; the linked object keeps its active state, and one without a
// collider is left alone.
void EnableCollider(const Ref<GameObject>& link, bool on) {
    if (!link) return;
    if (auto* c = link->GetComponent<Collider2D>()) c->SetEnabled(on);
}
void Order(const Ref<SpriteRenderer>& sprite, int order) {
    if (sprite) sprite->sortingOrder = order;
}
}  // namespace

// Destroys the Animator component but keeps the object, so later calls of onanimator or
// offanimatorr find nothing to switch.
void ofanimator::ofanimato() {
    if (auto* anim = GetComponent<Animator>()) Destroy(anim);
}
void ofanimator::offanimatorr() { Enable(GetComponent<Animator>(), false); }
void ofanimator::onanimator() { Enable(GetComponent<Animator>(), true); }
// Acts on the linked portal_anim, while onanimator, one letter shorter, acts on this object's own
// Animator.
void ofanimator::onanimatorr() { Enable(portal_anim, true); }
void ofanimator::Reflect(Fields<ofanimator>& f) {
    f("portal_anim", &ofanimator::portal_anim);
    f.Method("ofanimato", &ofanimator::ofanimato);
    f.Method("offanimatorr", &ofanimator::offanimatorr);
    f.Method("onanimator", &ofanimator::onanimator);
    f.Method("onanimatorr", &ofanimator::onanimatorr);
}
REGISTER_COMPONENT(ofanimator);

void offf::Start() {
    if (auto* anim = GetComponent<Animator>()) Destroy(anim);
}
void offf::Reflect(Fields<offf>& /*f*/) {}
REGISTER_COMPONENT(offf);

// There is no hero check here, unlike in Onanimator2: any collider that enters switches the
// Animator on.
void onanimator::OnTriggerEnter2D(Collider2D* /*other*/) { Enable(GetComponent<Animator>(), true); }
void onanimator::Reflect(Fields<onanimator>& /*f*/) {}
REGISTER_COMPONENT(onanimator);

void Onanimator2::OnTriggerEnter2D(Collider2D* other) {
    if (links::IsHero(other)) Enable(portal_anim, true);
}
void Onanimator2::onanimator() { Enable(portal_anim, true); }
void Onanimator2::ofanimator() { Enable(portal_anim, false); }
void Onanimator2::Reflect(Fields<Onanimator2>& f) {
    f("portal_anim", &Onanimator2::portal_anim);
    f.Method("onanimator", &Onanimator2::onanimator);
    f.Method("ofanimator", &Onanimator2::ofanimator);
}
REGISTER_COMPONENT(Onanimator2);

// Entering is handled as staying, so the portal reacts on first contact; the stay calls then set
// the same values again.
void Onanimator3::OnTriggerEnter2D(Collider2D* other) { OnTriggerStay2D(other); }
void Onanimator3::OnTriggerStay2D(Collider2D* other) {
    if (!links::IsHero(other) || !portal_anim) return;
    portal_anim->SetEnabled(true);
    portal_anim->SetBool("of", false);
}
void Onanimator3::OnTriggerExit2D(Collider2D* other) {
    if (!links::IsHero(other) || !portal_anim) return;
    // Enabled here as well, so that the change of "of" can play even if the Animator was switched
    // off meanwhile.
    portal_anim->SetEnabled(true);
    portal_anim->SetBool("of", true);
}
void Onanimator3::Reflect(Fields<Onanimator3>& f) { f("portal_anim", &Onanimator3::portal_anim); }
REGISTER_COMPONENT(Onanimator3);

// Repeats while the hero stays, so if something else switches `on` off or the collider of `of`
// off, the next call undoes it.
void Onandexit::OnTriggerStay2D(Collider2D* other) {
    if (!links::IsHero(other)) return;
    links::Activate(on);
    EnableCollider(of, true);
}
void Onandexit::OnTriggerExit2D(Collider2D* other) {
    // Nothing in this class sets ispassed; it comes from the reflected field or from outside, and
    // while it is false the hero's leaving changes nothing.
    if (!links::IsHero(other) || !ispassed) return;
    if (portal_anim) {
        portal_anim->SetEnabled(true);
        portal_anim->SetBool("close", true);
    }
    // Only the collider of `of` is switched back; `on` stays active after the hero has left.
    EnableCollider(of, false);
}
void Onandexit::onanimatorr() { Enable(GetComponent<Animator>(), true); }
void Onandexit::Reflect(Fields<Onandexit>& f) {
    f("ispassed", &Onandexit::ispassed);
    f("portal_anim", &Onandexit::portal_anim);
    f("on", &Onandexit::on);
    f("of", &Onandexit::of);
    f.Method("onanimatorr", &Onandexit::onanimatorr);
}
REGISTER_COMPONENT(Onandexit);

// Both turns show the sprite unflipped: the level's art already faces the way it should.
void Smenapovorota::onright() {
    if (mySpriteRenderer) mySpriteRenderer->flipX = false;
}
void Smenapovorota::onleft() { onright(); }
void Smenapovorota::Reflect(Fields<Smenapovorota>& f) {
    f("mySpriteRenderer", &Smenapovorota::mySpriteRenderer);
    f.Method("onright", &Smenapovorota::onright);
    f.Method("onleft", &Smenapovorota::onleft);
}
REGISTER_COMPONENT(Smenapovorota);

void OnOrderSprite::OnTriggerEnter2D(Collider2D* other) {
    if (other)
        if (auto* blink = other->GetComponent<ColorBlink>(); blink && blink->sprite)
            blink->sprite->sortingOrder = -5;
    // The draw order among the scenery is the same lifted or not: Water 71, Cave 72, Earch 73
    // here, against 1, 2 and 15 in ReturnOrder.
    Order(Earch, 73);
    Order(Earch2, 73);
    Order(Water, 71);
    Order(Water2, 71);
    Order(Cave, 72);
    Order(Cave2, 72);
    Invoke("ReturnOrder", timeToInvoke);
}
// Writes fixed numbers instead of remembered ones, so a sprite that began with another order ends
// up with these.
void OnOrderSprite::ReturnOrder() {
    Order(Earch, 15);
    Order(Earch2, 15);
    Order(Water, 1);
    Order(Water2, 1);
    Order(Cave, 2);
    Order(Cave2, 2);
}
void OnOrderSprite::Reflect(Fields<OnOrderSprite>& f) {
    f("Earch", &OnOrderSprite::Earch);
    f("Earch2", &OnOrderSprite::Earch2);
    f("Water", &OnOrderSprite::Water);
    f("Water2", &OnOrderSprite::Water2);
    f("Cave", &OnOrderSprite::Cave);
    f("Cave2", &OnOrderSprite::Cave2);
    f("timeToInvoke", &OnOrderSprite::timeToInvoke).Range(0, 1e6);
    f.Method("ReturnOrder", &OnOrderSprite::ReturnOrder);
}
REGISTER_COMPONENT(OnOrderSprite);
