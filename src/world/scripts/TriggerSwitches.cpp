/*
 * Implements switches that turn linked objects on and off. Control enters in three ways: a
 * collider entering the trigger, Start, or a method registered by name through f.Method. Most
 * bodies then pass their Ref links to links::Activate and links::Deactivate, while a few hide the
 * hero, disable a component or destroy their own object. Reflect ties each link and hook to a
 * string name, so renaming a member and changing its string are separate decisions.
 */
#include "world/scripts/TriggerSwitches.h"

#include "hero/Hero.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/BoxCollider2D.h"
#include "world/scripts/Links.h"

using links::Activate;
using links::Deactivate;

namespace {
// Components of other subsystems are reached by their registered name, so no header of theirs is needed.
bool IsType(const Component& c, const char* name) {
    // A component the registry does not know gives a null info and counts as no match.
    const TypeInfo* info = TypeRegistry::Get().Find(c);
    return info && info->name == name;
}
void HideHero(bool hide) {
    // The hero is looked up at each call, so nothing stale is kept; without a hero the call does
    // nothing.
    if (Character* hero = links::Hero()) Hero::HidePlayer(hero, hide);
}
void DisableBox(const Ref<GameObject>& link) {
    // Only the box collider is disabled: the object stays active, and a collider of another shape
    // is left as it is. An empty link or an object without a box is passed over.
    if (!link) return;
    if (auto* box = link->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}
}  // namespace

// The collider is not examined, so a shot or an enemy sets this off just as the hero does.
void Turnon2::OnTriggerEnter2D(Collider2D* /*other*/) {
    Activate(on);
    Activate(on2);
    Deactivate(offf);
}
// The hook does less than the touch: on2 keeps whatever state it has.
void Turnon2::ons() {
    Activate(on);
    Deactivate(offf);
}
void Turnon2::Reflect(Fields<Turnon2>& f) {
    f("on", &Turnon2::on);
    f("on2", &Turnon2::on2);
    f("offf", &Turnon2::offf);
    f.Method("ons", &Turnon2::ons);
}
REGISTER_COMPONENT(Turnon2);

void Turnonandof::OnTriggerEnter2D(Collider2D* /*other*/) {
    Activate(on);
    HideHero(true);
    // Makes the switch work once. It comes last because the lines above still use this component's
    // link. The hero stays hidden until something shows him again, as ofchar2::onchar() does.
    Destroy(gameObject());
}
void Turnonandof::Reflect(Fields<Turnonandof>& f) { f("on", &Turnonandof::on); }
REGISTER_COMPONENT(Turnonandof);

// A one-way swap, not a toggle: a second entry asks for the same two states again.
void openwall::OnTriggerEnter2D(Collider2D* /*other*/) {
    Deactivate(vhodpoyavlene);
    Activate(vhodveklyhenee);
}
void openwall::Reflect(Fields<openwall>& f) {
    f("vhodpoyavlene", &openwall::vhodpoyavlene);
    f("vhodveklyhenee", &openwall::vhodveklyhenee);
}
REGISTER_COMPONENT(openwall);

// The text is only switched on here; the hero leaving the trigger does not switch it off.
void ontext::OnTriggerEnter2D(Collider2D* other) {
    if (links::IsHero(other)) Activate(text);
}
void ontext::Reflect(Fields<ontext>& f) { f("text", &ontext::text); }
REGISTER_COMPONENT(ontext);

void ontext2::OnTriggerEnter2D(Collider2D* /*other*/) {
    Activate(text);
    Activate(text2);
}
void ontext2::Reflect(Fields<ontext2>& f) {
    f("text", &ontext2::text);
    f("text2", &ontext2::text2);
}
REGISTER_COMPONENT(ontext2);

void Ontime::OnTriggerEnter2D(Collider2D* other) {
    if (links::IsHero(other)) Activate(on);
}
void Ontime::Reflect(Fields<Ontime>& f) { f("on", &Ontime::on); }
REGISTER_COMPONENT(Ontime);

void ontriger::OnTriggerEnter2D(Collider2D* /*other*/) {
    Activate(on2);
    Activate(on3);
}
void ontriger::Reflect(Fields<ontriger>& f) {
    f("on2", &ontriger::on2);
    f("on3", &ontriger::on3);
}
REGISTER_COMPONENT(ontriger);

// A repeated touch asks for the same three states, so the order of visits does not matter.
void OnTainik::OnTriggerEnter2D(Collider2D* /*other*/) {
    Activate(on);
    Deactivate(of);
    Activate(can1);
}
void OnTainik::Reflect(Fields<OnTainik>& f) {
    f("on", &OnTainik::on);
    f("of", &OnTainik::of);
    f("can1", &OnTainik::can1);
}
REGISTER_COMPONENT(OnTainik);

// Filtered to the hero, while oncoins below accepts any collider, so the two are not mirror images
// of each other.
void ofcoins::OnTriggerEnter2D(Collider2D* other) {
    if (links::IsHero(other)) Deactivate(coinses);
}
void ofcoins::Reflect(Fields<ofcoins>& f) { f("coinses", &ofcoins::coinses); }
REGISTER_COMPONENT(ofcoins);

void oncoins::OnTriggerEnter2D(Collider2D* /*other*/) { Activate(coinses); }
void oncoins::Reflect(Fields<oncoins>& f) { f("coinses", &oncoins::coinses); }
REGISTER_COMPONENT(oncoins);

void onbullet::OnTriggerEnter2D(Collider2D* other) {
    if (links::IsShot(other)) Activate(on);
}
void onbullet::Reflect(Fields<onbullet>& f) { f("on", &onbullet::on); }
REGISTER_COMPONENT(onbullet);

void vklnapese::OnTriggerEnter2D(Collider2D* /*other*/) {
    // Tested only at the moment of entry: with `of` gone and `of1` still there nothing opens, and
    // if `of1` goes while the visitor stands inside, it takes another entry to open.
    if (!of && !of1) Activate(on);
}
void vklnapese::Reflect(Fields<vklnapese>& f) {
    f("on", &vklnapese::on);
    f("of", &vklnapese::of);
    f("of1", &vklnapese::of1);
}
REGISTER_COMPONENT(vklnapese);

void vklyheneeubreka::OnTriggerEnter2D(Collider2D* /*other*/) { Activate(boss); }
void vklyheneeubreka::Reflect(Fields<vklyheneeubreka>& f) { f("boss", &vklyheneeubreka::boss); }
REGISTER_COMPONENT(vklyheneeubreka);

void vklyhenesurpriza::OnTriggerEnter2D(Collider2D* /*other*/) {
    Activate(boss);
    // Unlike vklyheneeubreka above, this switch removes itself, so it can bring the boss on only
    // once.
    Destroy(gameObject());
}
void vklyhenesurpriza::Reflect(Fields<vklyhenesurpriza>& f) { f("boss", &vklyhenesurpriza::boss); }
REGISTER_COMPONENT(vklyhenesurpriza);

// The touch and the registered hook share one body, so a change to musicon() alters both.
void AudioOn::OnTriggerEnter2D(Collider2D* /*other*/) { musicon(); }
void AudioOn::musicon() {
    Activate(Batlesword);
    Activate(Text);
    Activate(objects);
}
void AudioOn::musicoff() {
    Deactivate(Batlesword);
    Deactivate(Text);
    // `objects` stays active and only its Animator stops, so it remains in the scene without its
    // animation. The link is tested first because GetComponent is called through it.
    if (objects)
        if (auto* anim = objects->GetComponent<Animator>()) anim->SetEnabled(false);
}
void AudioOn::Reflect(Fields<AudioOn>& f) {
    f("Batlesword", &AudioOn::Batlesword);
    f("Text", &AudioOn::Text);
    f("objects", &AudioOn::objects);
    f.Method("musicon", &AudioOn::musicon);
    f.Method("musicoff", &AudioOn::musicoff);
}
REGISTER_COMPONENT(AudioOn);

// Both boxes go in the same touch, and this component never enables them again.
void ofcollider::OnTriggerEnter2D(Collider2D* /*other*/) {
    DisableBox(onone);
    DisableBox(col);
}
void ofcollider::Reflect(Fields<ofcollider>& f) {
    f("onone", &ofcollider::onone);
    f("col", &ofcollider::col);
}
REGISTER_COMPONENT(ofcollider);

void Onstart::Start() { Activate(On); }
void Onstart::Reflect(Fields<Onstart>& f) { f("On", &Onstart::On); }
REGISTER_COMPONENT(Onstart);

void Ofstart::Start() { Deactivate(Offmusic); }
void Ofstart::Reflect(Fields<Ofstart>& f) { f("Offmusic", &Ofstart::Offmusic); }
REGISTER_COMPONENT(Ofstart);

void Starting::Start() { Activate(startin); }
void Starting::Reflect(Fields<Starting>& f) { f("startin", &Starting::startin); }
REGISTER_COMPONENT(Starting);

// The two hooks are independent: calling one does not switch the other's object off.
void onoftrigeer::on1() { Activate(onone); }
void onoftrigeer::on2() { Activate(ontwo); }
void onoftrigeer::Reflect(Fields<onoftrigeer>& f) {
    f("onone", &onoftrigeer::onone);
    f("ontwo", &onoftrigeer::ontwo);
    f.Method("on1", &onoftrigeer::on1);
    f.Method("on2", &onoftrigeer::on2);
}
REGISTER_COMPONENT(onoftrigeer);

// The hooks go by the character, not by the flag: ofchar() passes true to hide him and onchar()
// passes false to show him.
void ofchar2::ofchar() { HideHero(true); }
void ofchar2::onchar() { HideHero(false); }
void ofchar2::Reflect(Fields<ofchar2>& f) {
    f.Method("ofchar", &ofchar2::ofchar);
    f.Method("onchar", &ofchar2::onchar);
}
REGISTER_COMPONENT(ofchar2);

// Walks every Behaviour found, so it suits an occasional call rather than one per frame.
void checkswords::check() {
    for (Behaviour* b : FindObjectsOfType<Behaviour>())
        if (IsType(*b, "SildraSwordsCounter")) {
            // The method is called by its registered name, so this string must match the one the
            // counter registers. Returning after the first match means a second counter is not
            // asked.
            b->CallMethod("CheckConditions");
            return;
        }
}
void checkswords::Reflect(Fields<checkswords>& f) { f.Method("check", &checkswords::check); }
REGISTER_COMPONENT(checkswords);

void CheckMask::Start() {
    // Components no longer alive can still be in the list, hence the IsAlive test before the name
    // is compared.
    for (const auto& c : gameObject()->components())
        if (c->IsAlive() && IsType(*c, "Mask")) {
            // If the component is not a Behaviour the cast gives null and the log says False, the
            // same as for a mask that is switched off.
            auto* b = dynamic_cast<Behaviour*>(c.get());
            bool active = b && b->isActiveAndEnabled();
            Log::Info(std::string("[ПРОВЕРОЧКА МАСКИ]") + " Маска есть, и она " +
                      (active ? "True" : "False"));
            // The first mask decides, and leaving here keeps the "no mask" message below from
            // being logged as well.
            return;
        }
    Log::Info(std::string("[ПРОВЕРОЧКА МАСКИ]") + "Маски нет,  забираем его парни");
}
void CheckMask::Reflect(Fields<CheckMask>& /*f*/) {}
REGISTER_COMPONENT(CheckMask);
