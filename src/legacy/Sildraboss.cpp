/*
 * Runs the boss from its first hiding to its fall. Awake prepares the sprite, shot template and
 * bar, then Start publishes the instance and switches the object off once. The inherited contact
 * step takes the lives, and Update plays the ending when they drop below zero. The firing, sound
 * and animation methods are registered by name for calls from outside.
 */
#include "legacy/Sildraboss.h"

#include "hero/Hero.h"
#include "legacy/Effects.h"
#include "legacy/Shots.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace legacy {

namespace {
const char* const kShot = "templates/legacy/swordSildra";
}

void Sildraboss::Awake() {
    sprite = GetComponentInChildren<SpriteRenderer>(true);
    bullet = Template{kShot};
    // This Awake replaces Sildramonster's, so the bar that the inherited contact step refreshes
    // has to be found here.
    liveBarr = FindObjectOfType<Sildraboslivebarr>(true);
}

void Sildraboss::Start() {
    // Published before hiding, so the inactive boss can still be reached through the static
    // reference.
    bossSildra = this;
    direction = Vector3(transform()->right());
    if (firstHide) {
        Log::Info("Hide me");
        firstHide = false;
        gameObject()->SetActive(false);
    }
}

void Sildraboss::Update() {
    // From 4 lives, four hits leave 0 and the fight goes on; the fifth gives -1 and starts the
    // ending.
    if (lives >= 0) return;
    for (GameObject* o : GameObject::FindGameObjectsWithTag("AfterEffect")) Remove(o);
    if (AnimDie) AnimDie->SetActive(true);
    // The hero is switched off, not removed, so his object stays in the scene.
    if (Character* hero = Hero::Active()) Hero::ObjectOf(hero)->SetActive(false);
    Remove(gameObject());
}

void Sildraboss::Shoot() {
    Vector3 p = transform()->position();
    // At x = 10 the shot starts at 7.2, directed against its own right axis; it is coloured only
    // if FireShot returned a Bullet.
    if (Bullet* b = FireShot(bullet, {p.x - 2.8f, p.y, p.z}, gameObject(), false)) b->Сolor(bulletСolor);
}

void Sildraboss::Shoot2() {
    Vector3 p = transform()->position();
    if (Bullet* b = FireShot(bullet, {p.x + 2.8f, p.y, p.z}, gameObject(), true)) b->Сolor(bulletСolor);
}

void Sildraboss::Shoting() {
    if (source && !vzlet.empty()) source->PlayOneShot(vzlet);
}

// Puts 1 into the animator's State integer; without an animator nothing happens.
void Sildraboss::vestranim() { State(int(SildraStay::Smenavestrela)); }

void Sildraboss::Reflect(Fields<Sildraboss>& f) {
    f.Base<Sildramonster>();
    f.Builds(kShot);
    f("AnimDie", &Sildraboss::AnimDie);
    f("On", &Sildraboss::On);
    f("vzlet", &Sildraboss::vzlet).Names("sound");
    f("source", &Sildraboss::source);
    f("speed", &Sildraboss::speed);
    f("direction", &Sildraboss::direction);
    f("rate", &Sildraboss::rate);
    f("bulletСolor", &Sildraboss::bulletСolor);
    f("monsterr", &Sildraboss::monsterr);
    f("bullet", &Sildraboss::bullet);
    f("animator", &Sildraboss::animator);
    f("sprite", &Sildraboss::sprite);
    f("liveBars", &Sildraboss::liveBars);
    f("firstHide", &Sildraboss::firstHide);
    f.Method("Shoot", &Sildraboss::Shoot);
    f.Method("Shoot2", &Sildraboss::Shoot2);
    f.Method("Shoting", &Sildraboss::Shoting);
    f.Method("vestranim", &Sildraboss::vestranim);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Sildraboss, "Sildraboss");
