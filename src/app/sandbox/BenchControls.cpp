/*
 * Turns key presses into test actions on the hero passed in and on the live enemy closest to it.
 * The benches call it from their Update, and it keeps nothing between calls: the target is
 * searched for anew each time.
 */
#include "app/sandbox/BenchControls.h"

#include <iterator>

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "platform/input/Input.h"

Enemy* BenchControls::Nearest(Vector2 from) {
    Enemy* best = nullptr;
    float bestDistance = 0;
    for (const Ref<Enemy>& e : Enemy::allEnemies) {
        Enemy* enemy = e.get();
        if (!enemy || enemy->isDead) continue;
        Vector3 p = enemy->transform()->position();
        float d = Vector2::Distance({p.x, p.y}, from);
        // The first live enemy is taken at any distance, so the starting 0 is never compared. On a
        // tie the earlier one stays.
        if (!best || d < bestDistance) best = enemy, bestDistance = d;
    }
    return best;
}

void BenchControls::TakeHeroToBay(Character& hero, const std::vector<Ref<Transform>>& bays,
                                  std::size_t count) {
    const KeyCode bayKeys[] = {KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4,
                               KeyCode::F5, KeyCode::F6, KeyCode::F7, KeyCode::F8};
    // The smallest of the three limits ends the loop: a count of 4 with three bays reads F1 to F3.
    for (std::size_t i = 0; i < count && i < std::size(bayKeys) && i < bays.size(); ++i)
        if (Input::GetKeyDown(bayKeys[i]) && bays[i]) {
            hero.transform()->SetPosition(bays[i]->position());
            // Otherwise the hero would keep the speed of its run or fall in the new bay.
            if (hero.physics) hero.physics->SetVelocity({0, 0});
        }
}

void BenchControls::StrikeNearest(Character& hero, const Blows& blows) {
    Vector3 h = hero.transform()->position();
    Enemy* enemy = Nearest({h.x, h.y});
    if (!enemy) return;
    // The target is chosen once, so several keys pressed in one frame all strike the same enemy.
    if (Input::GetKeyDown(KeyCode::Alpha1)) enemy->TakeDamage(blows.hitDamage);
    if (Input::GetKeyDown(KeyCode::Alpha2)) enemy->TakeStun(blows.stunTime, {h.x, h.y});
    if (Input::GetKeyDown(KeyCode::Alpha3)) enemy->TakeStun(blows.stunTime, {h.x, h.y}, blows.stunForce);
    if (Input::GetKeyDown(KeyCode::Alpha4)) enemy->TakeInstaStun(blows.stunTime);
    if (Input::GetKeyDown(KeyCode::Alpha5)) enemy->TakeInstantDamage(blows.instantDamage);
}
