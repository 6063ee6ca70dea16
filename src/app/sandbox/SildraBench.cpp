/*
 * Turns key presses into a pending health goal for the boss and a switch that refills the hero.
 * The goal in `hitPercent` outlives the key press and is tried on each frame until it is met.
 */
#include "app/sandbox/SildraBench.h"

#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/BossSildra.h"
#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/input/Input.h"

void SildraBench::Update() {
    if (Input::GetKeyDown(KeyCode::Alpha1)) hitPercent = 60;
    if (Input::GetKeyDown(KeyCode::Alpha4)) hitPercent = 45;
    if (Input::GetKeyDown(KeyCode::Alpha2)) hitPercent = 30;
    if (Input::GetKeyDown(KeyCode::Alpha3)) hitPercent = 0;
    Character* hero = Hero::Active();
    if (Input::GetKeyDown(KeyCode::Alpha0)) keepHero = !keepHero;
    if (Input::GetKeyDown(KeyCode::Alpha9) && hero && !Hero::IsDead(hero)) {
        // Switched off first, or the refill below could undo the cut.
        keepHero = false;
        Hero::CutHealth(hero, Hero::Health(hero), false);
    }
    if (keepHero && hero && !Hero::IsDead(hero)) Hero::SetHealth(hero, 100);
    BossSildra* boss = BossRoom::bossRoom ? BossRoom::bossRoom->currentBoss.As<BossSildra>().get() : nullptr;
    // With no living Sildra in the room the goal stays pending.
    if (hitPercent < 0 || !boss || boss->isDead) return;
    // The fraction is dropped: 45 % of 250 gives 112.
    int goal = boss->MaxHealth() * hitPercent / 100;
    if (boss->CurHealth() > goal) boss->TakeDamage(boss->CurHealth() - goal);
    // Cleared only when her health has really reached the goal, so damage she did not take is
    // tried again on the next frame.
    if (boss->CurHealth() <= goal || boss->isDead) hitPercent = -1;
}

void SildraBench::Reflect(Fields<SildraBench>& f) {
    f.State("hitPercent", &SildraBench::hitPercent);
    f.State("keepHero", &SildraBench::keepHero);
}
REGISTER_COMPONENT(SildraBench);
