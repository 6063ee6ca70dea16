/*
 * Resolves a melee blow: Land pays, draws the slash, searches around HitPoint and applies the
 * caller's hit to each enemy found.
 */
#include "hero/spells/MeleeStrike.h"

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "world/Destructable.h"

// A hero at (3, 1) facing left strikes around (2.33, 1.6).
Vector2 MeleeStrike::HitPoint(Character& hero) {
    Vector3 p = hero.transform()->position();
    float f = hero.facedRight() ? 1.f : -1.f;
    return {p.x + f * 2.f / 3.f, p.y + 0.6f};
}

void MeleeStrike::Show(Character& hero, const std::string& effect) {
    Vector2 p = HitPoint(hero);
    GameObject* e = Instantiate(Template{effect}, Vector3{p.x, p.y, 0});
    if (e && !hero.facedRight()) e->transform()->SetLocalScale({-1, 1, 1});
}

bool MeleeStrike::Land(Character& hero, int cost, float propReach, const std::string& hitSound,
                       const std::function<void(Enemy&)>& hit) {
    // Charged before the search, so a miss costs as much as a hit.
    hero.CutEnergy(cost);
    Show(hero, kSlash);
    Vector2 point = HitPoint(hero);
    auto enemies = Enemy::GetAtPoint(point, 1);
    auto props = Destructable::GetAtPoint(point, propReach);
    if (enemies.empty() && props.empty()) {
        hero.SetSound(0, "ComboMiss", false, 0.5f);
        return false;
    }
    for (Enemy* e : enemies) {
        hit(*e);
        // The refund is per enemy: at a cost of 10, two enemies pay for the strike and a third
        // leaves a gain of 5. Props refund nothing.
        hero.SetEnergy(hero.energy() + 5);
    }
    for (Destructable* d : props) d->DamageObject(1, point);
    hero.SetSound(0, hitSound, false, 0.3f);
    return true;
}
