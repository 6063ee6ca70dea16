/*
 * Lets a tester take the hero to a bay, strike enemies and raise a guard object, while counting
 * shots and kills. Update reads the keys; LateUpdate then places the guard, so it follows where
 * the hero is after that frame's updates. The two share guardDelay, the guard's remaining time.
 */
#include "app/sandbox/RangedBench.h"

#include <algorithm>

#include "app/sandbox/BenchControls.h"
#include "hero/Hero.h"
#include "level/UILevelInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void RangedBench::Update() {
    Character* hero = Hero::Active();
    if (!hero) return;
    BenchControls::TakeHeroToBay(*hero, bays, 8);
    // Pressing G again restarts the full time; it does not add to it.
    if (Input::GetKeyDown(KeyCode::G)) guardDelay = guardTime;
    BenchControls::StrikeNearest(*hero, {hitDamage, instantDamage, stunTime, stunForce});
}

void RangedBench::LateUpdate() {
    Character* hero = Hero::Active();
    // Runs on below zero, which does no harm as only "above 0" is tested.
    guardDelay -= Time::deltaTime();
    if (guard) {
        bool up = hero && guardDelay > 0;
        if (guard->activeSelf() != up) guard->SetActive(up);
        if (up) {
            // Held just in front of the hero, on the side it looks to, chest high.
            Vector3 h = Hero::TransformOf(hero)->position();
            guard->transform()->SetPosition({h.x + (Hero::FacedRight(hero) ? 0.6f : -0.6f), h.y + 0.9f, 0});
        }
    }
    CountShots();
}

void RangedBench::CountShots() {
    // References to destroyed bullets read as empty and are dropped, so the list does not grow
    // without end.
    std::erase_if(seen, [](const Ref<AbstractBullet>& b) { return !b; });
    for (AbstractBullet* shot : FindObjectsOfType<AbstractBullet>()) {
        if (std::any_of(seen.begin(), seen.end(),
                        [shot](const Ref<AbstractBullet>& b) { return b.get() == shot; }))
            continue;
        // Remembering the bullet makes it count once, however many frames it lives.
        seen.push_back(shot);
        ++shotsSeen;
    }
    kills = UILevelInfo::GetData(Tally::enemies, false);
}

void RangedBench::Reflect(Fields<RangedBench>& f) {
    f("bays", &RangedBench::bays);
    f("guard", &RangedBench::guard);
    f("guardTime", &RangedBench::guardTime);
    f("hitDamage", &RangedBench::hitDamage);
    f("instantDamage", &RangedBench::instantDamage);
    f("stunTime", &RangedBench::stunTime);
    f("stunForce", &RangedBench::stunForce);
    f.State("guardDelay", &RangedBench::guardDelay);
    f.State("shotsSeen", &RangedBench::shotsSeen);
    f.State("kills", &RangedBench::kills);
}
REGISTER_COMPONENT(RangedBench);
