/*
 * Carries a straight shot from spawn to removal. The shooter sets parent and direction on the new
 * shot, each physics step moves it, and contacts decide whether it hurts, fizzles or flies on.
 * Spend ends it and makes later contacts return at once.
 */
#include "legacy/Bullet.h"

#include "hero/Hero.h"
#include "legacy/Boss.h"
#include "legacy/Effects.h"
#include "legacy/Sildraboss.h"
#include "legacy/Unit.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Bullet::Сolor(Color value) {
    if (sprite) sprite->color = value;
}

void Bullet::AwakeBullet() {
    // This only turns the flip on, so a shot flying right keeps the flip its shooter gave it.
    if (sprite && direction.x < 0) sprite->flipX = true;
}

void Bullet::EffectPush() { PushEffect(effPreff, transform()->position(), 1); }
void Bullet::PushSmall() { PushEffect(effPreff, transform()->position(), 0.5f); }

void Bullet::Awake() {
    // The children wake after their root: the sprite child counts as inactive while this runs.
    sprite = GetComponentInChildren<SpriteRenderer>(true);
    shootCooldown = 1;
}

void Bullet::Start() {
    shootCooldown = 5;
    // This timer ends a shot that hits nothing, well before the 5 seconds of shootCooldown run
    // out.
    Destroy(gameObject(), 1);
}

void Bullet::FixedUpdate() {
    AwakeBullet();
    Vector3 pos = transform()->position();
    // At speed 10 a step of 0.02 seconds covers 0.2 units, while a zero direction leaves the shot
    // in place.
    transform()->SetPosition(MoveTowards(pos, pos + direction, speed * Time::deltaTime()));
    if (shootCooldown > 0)
        shootCooldown -= Time::deltaTime();
    else
        Hero::DeleteObject(gameObject());
}

void Bullet::Spend() {
    spent_ = true;
    Remove(gameObject());
}

void Bullet::OnTriggerEnter2D(Collider2D* other) {
    if (spent_ || !other) return;
    GameObject* go = other->gameObject();
    // With no parent set, every unit counts as a target.
    if (Unit* unit = go->GetComponent<Unit>(); unit && go != parent.get()) {
        unit->ReceiveDamage();
        EffectPush();
        Spend();
        return;
    }
    if (!IsSolidTag(*go)) return;
    // An NPC shot is removed when it meets another shot and a HERO shot flies on, so two HERO
    // shots pass each other.
    if (Bullet* shot = go->GetComponent<Bullet>()) {
        PushSmall();
        if (shot->priority == BulletPriority::NPC) Remove(go);
        if (priority == BulletPriority::NPC) Spend();
        return;
    }
    if (go->GetComponent<Boss>() || go->GetComponent<Sildraboss>()) {
        PushSmall();
        Spend();
        return;
    }
    EffectPush();
    Spend();
}

void Bullet::Reflect(Fields<Bullet>& f) {
    f("shootingRate", &Bullet::shootingRate);
    f("effPreff", &Bullet::effPreff);
    f("priority", &Bullet::priority);
    f.State("shootCooldown", &Bullet::shootCooldown);
    f("parent", &Bullet::parent);
    f("speed", &Bullet::speed);
    f("direction", &Bullet::direction);
    f("sprite", &Bullet::sprite);
    f.Method("AwakeBullet", &Bullet::AwakeBullet);
    f.Method("EffectPush", &Bullet::EffectPush);
    f.Method("PushSmall", &Bullet::PushSmall);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Bullet, "Bullet");
