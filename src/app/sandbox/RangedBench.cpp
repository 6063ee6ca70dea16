#include "app/sandbox/RangedBench.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "ui/UILevelInfo.h"

namespace {
Enemy* Nearest(Vector2 from) {
    Enemy* best = nullptr;
    float bestDistance = 0;
    for (const Ref<Enemy>& e : Enemy::allEnemies) {
        Enemy* enemy = e.get();
        if (!enemy || enemy->isDead) continue;
        Vector3 p = enemy->transform()->position();
        float d = Vector2::Distance({p.x, p.y}, from);
        if (!best || d < bestDistance) best = enemy, bestDistance = d;
    }
    return best;
}
}  // namespace

void RangedBench::Update() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    const KeyCode bayKeys[] = {KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4,
                               KeyCode::F5, KeyCode::F6, KeyCode::F7, KeyCode::F8};
    for (size_t i = 0; i < 8 && i < bays.size(); ++i)
        if (Input::GetKeyDown(bayKeys[i]) && bays[i]) {
            hero->transform()->SetPosition(bays[i]->position());
            if (hero->physics) hero->physics->SetVelocity({0, 0});
        }
    if (Input::GetKeyDown(KeyCode::G)) guardDelay = guardTime;

    Vector3 h = hero->transform()->position();
    if (Enemy* enemy = Nearest({h.x, h.y})) {
        if (Input::GetKeyDown(KeyCode::Alpha1)) enemy->TakeDamage(hitDamage);
        if (Input::GetKeyDown(KeyCode::Alpha2)) enemy->TakeStun(stunTime, {h.x, h.y});
        if (Input::GetKeyDown(KeyCode::Alpha3)) enemy->TakeStun(stunTime, {h.x, h.y}, stunForce);
        if (Input::GetKeyDown(KeyCode::Alpha4)) enemy->TakeInstaStun(stunTime);
        if (Input::GetKeyDown(KeyCode::Alpha5)) enemy->TakeInstantDamage(instantDamage);
    }
}

void RangedBench::LateUpdate() {
    Character* hero = Character::activeCharacter.get();
    guardDelay -= Time::deltaTime();
    if (guard) {
        bool up = hero && guardDelay > 0;
        if (guard->activeSelf() != up) guard->SetActive(up);
        if (up) {
            // Held just in front of the hero, on the side it looks to, chest high.
            Vector3 h = hero->transform()->position();
            guard->transform()->SetPosition({h.x + (hero->facedRight() ? 0.6f : -0.6f), h.y + 0.9f, 0});
        }
    }
    CountShots();
}

void RangedBench::CountShots() {
    std::erase_if(seen, [](const Ref<AbstractBullet>& b) { return !b; });
    for (AbstractBullet* shot : FindObjectsOfType<AbstractBullet>()) {
        if (std::any_of(seen.begin(), seen.end(),
                        [shot](const Ref<AbstractBullet>& b) { return b.get() == shot; }))
            continue;
        seen.push_back(shot);
        ++shotsSeen;
    }
    kills = UILevelInfo::GetData(1, false);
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
