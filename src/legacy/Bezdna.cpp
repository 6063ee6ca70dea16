/*
 * Moves a void projectile and decides how it ends. FixedUpdate flies it until lifeTime runs out,
 * and OnTriggerEnter2D sorts each contact through a chain of cases where the first match wins.
 * Most endings pair a burst effect with Spend, whose spent_ flag stops all later steps and
 * contacts.
 */
#include "legacy/Bezdna.h"

#include "enemies/Enemy.h"
#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "legacy/Boss.h"
#include "legacy/Bullet.h"
#include "legacy/Effects.h"
#include "legacy/Sildraboss.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Bezdna::EffectPush() { PushEffect(effPreff, transform()->position(), 1); }
void Bezdna::PushSmall() { PushEffect(effPreff, transform()->position(), 0.5f); }

void Bezdna::Spend() {
    // Set before the removal, so a second contact cannot deal damage again.
    spent_ = true;
    Remove(gameObject());
}

void Bezdna::FixedUpdate() {
    if (spent_) return;
    float dt = Time::deltaTime();
    // The length of dir scales the speed: at length 1 and speed 10, a 0.02 s step covers 0.2.
    Vector2 step = transform()->TransformDirection(dir) * (speed * dt);
    transform()->Translate(Vector3(step));
    lifeTime -= dt;
    if (lifeTime <= 0) {
        PushSmall();
        Spend();
    }
}

void Bezdna::OnTriggerEnter2D(Collider2D* other) {
    if (spent_ || !other) return;
    GameObject* go = other->gameObject();
    Character* hero = Hero::Of(go);
    if (hero && hero == Hero::Active() && go != parent.get() && HeroHits::First(this, hero)) {
        // The hero loses a fixed 5; the damage field applies to enemies.
        Hero::CutHealth(hero, 5, true);
        EffectPush();
        Spend();
        return;
    }
    if (!IsSolidTag(*go)) {
        PushSmall();
        Spend();
        return;
    }
    if (Bullet* shot = go->GetComponent<Bullet>()) {
        PushSmall();
        // Each side is judged by its own priority: a void with the default HERO removes an NPC
        // shot and flies on, while an NPC void is spent.
        if (shot->priority == BulletPriority::NPC) Remove(go);
        if (priority == BulletPriority::NPC) Spend();
        return;
    }
    if (Enemy* enemy = go->GetComponent<Enemy>()) {
        EffectPush();
        enemy->TakeDamage(damage);
        Spend();
        return;
    }
    // Bosses get the small burst and no damage from here.
    if (go->GetComponent<Boss>() || go->GetComponent<Sildraboss>()) {
        PushSmall();
        Spend();
        return;
    }
    // Solid things that matched no case above end the flight with the full burst.
    EffectPush();
    Spend();
}

void Bezdna::Reflect(Fields<Bezdna>& f) {
    f("parent", &Bezdna::parent);
    f("dir", &Bezdna::dir);
    f("damage", &Bezdna::damage);
    f("effPreff", &Bezdna::effPreff);
    f("priority", &Bezdna::priority);
    f("lifeTime", &Bezdna::lifeTime);
    f("speed", &Bezdna::speed);
    f.Method("EffectPush", &Bezdna::EffectPush);
    f.Method("PushSmall", &Bezdna::PushSmall);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Bezdna, "Bezdna");
