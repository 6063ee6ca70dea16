#include "app/sandbox/GondraBench.h"

#include "enemies/Enemy.h"
#include "hero/CharChoice.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/input/Input.h"

namespace {
void SetDifficulty(CharChoice::Difficult d) {
    CharChoice::SetDifficult(int(d));
    if (CharHandler* handler = CharHandler::charHandler.get()) handler->currentDif = d;
    Log::Info(d == CharChoice::Difficult::HARD ? "[Bench] hard" : "[Bench] easy");
}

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

void GondraBench::Update() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    const KeyCode bayKeys[] = {KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4};
    for (size_t i = 0; i < 4 && i < bays.size(); ++i)
        if (Input::GetKeyDown(bayKeys[i]) && bays[i]) {
            hero->transform()->SetPosition(bays[i]->position());
            if (hero->physics) hero->physics->SetVelocity({0, 0});
        }
    if (Input::GetKeyDown(KeyCode::H)) SetDifficulty(CharChoice::Difficult::HARD);
    if (Input::GetKeyDown(KeyCode::N)) SetDifficulty(CharChoice::Difficult::EASY);

    Vector3 h = hero->transform()->position();
    Enemy* enemy = Nearest({h.x, h.y});
    if (!enemy) return;
    if (Input::GetKeyDown(KeyCode::Alpha1)) enemy->TakeDamage(hitDamage);
    if (Input::GetKeyDown(KeyCode::Alpha2)) enemy->TakeStun(stunTime, {h.x, h.y});
    if (Input::GetKeyDown(KeyCode::Alpha3)) enemy->TakeStun(stunTime, {h.x, h.y}, stunForce);
    if (Input::GetKeyDown(KeyCode::Alpha4)) enemy->TakeInstaStun(stunTime);
    if (Input::GetKeyDown(KeyCode::Alpha5)) enemy->TakeInstantDamage(instantDamage);
}

void GondraBench::Reflect(Fields<GondraBench>& f) {
    f("bays", &GondraBench::bays);
    f("hitDamage", &GondraBench::hitDamage);
    f("instantDamage", &GondraBench::instantDamage);
    f("stunTime", &GondraBench::stunTime);
    f("stunForce", &GondraBench::stunForce);
}
REGISTER_COMPONENT(GondraBench);
