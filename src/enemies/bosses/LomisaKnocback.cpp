/*
 * Runs a wave in three phases: it waits out delayToStart, rolls left until it has passed the hero,
 * then drags the hero along until x drops below 125. Start locks the hero and Release undoes the
 * lock, so every ending that still has a hero must go through Release.
 */
#include "enemies/bosses/LomisaKnocback.h"

#include "enemies/Enemy.h"
#include "enemies/bosses/BossLomisa.h"
#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void LomisaKnocback::Start() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    transform()->SetPosition({transform()->position().x, hero->transform()->position().y, 0});
    hero->LockPlayer(true);
}

void LomisaKnocback::Look(size_t i) {
    if (sr && i < conditions.size()) sr->sprite = conditions[i];
}

void LomisaKnocback::FixedUpdate() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    // Without her the hero is let go at once, grabbed or not, so the lock cannot outlive the fight.
    if (!BossLomisa::bossLomisa) return Release(hero);
    float dt = Time::deltaTime();
    Vector3 h = hero->transform()->position();
    transform()->SetPosition({transform()->position().x, h.y, 0});
    delayToStart -= dt;
    if (delayToStart > 0) return;
    Vector3 p = transform()->position();
    if (!overlapCharacter) {
        Look(0);
        float d = Vector2{p.x - h.x, p.y - h.y}.magnitude();
        // The distance shrinks as the wave nears and grows once it has passed: after 0.2 and 0.1,
        // a reading of 0.15 triggers the grab. lastDistance starts at the largest float, so the
        // first reading cannot.
        if (d > lastDistance) {
            overlapCharacter = true;
            offset = p - h;
            // A static body is not moved by gravity or forces, which would fight the positions set
            // below.
            if (hero->physics) hero->physics->SetBodyType(RigidbodyType2D::Static);
        } else {
            transform()->SetPosition(p + Vector3{-10 * dt, 0, 0});
            lastDistance = d;
        }
        return;
    }
    p = p + Vector3{-10 * dt, 0, 0};
    transform()->SetPosition(p);
    // Subtracting the offset keeps the hero's place relative to the wave as it was at the grab,
    // shifted two thirds of a unit left.
    hero->transform()->SetPosition(p - offset - Vector3{2.f / 3.f, 0, 0});
    // The look follows the wave's x: 145 shows the first, 135 the second and 127 the third.
    if (p.x > 140)
        Look(0);
    else if (p.x > 130)
        Look(1);
    else if (p.x > 125)
        Look(2);
    if (p.x < 125) Release(hero);
}

void LomisaKnocback::Release(Character* hero) {
    // Everything is reset without asking which phase was reached, so this also works before the
    // grab.
    hero->lockPlayer = false;
    Enemy::pauseAction = false;
    if (hero->physics) hero->physics->SetBodyType(RigidbodyType2D::Dynamic);
    Destroy(gameObject());
    SetEnabled(false);
}

void LomisaKnocback::Reflect(Fields<LomisaKnocback>& f) {
    f("overlapCharacter", &LomisaKnocback::overlapCharacter);
    f("lastDistance", &LomisaKnocback::lastDistance);
    f("offset", &LomisaKnocback::offset);
    f("sr", &LomisaKnocback::sr);
    f("conditions", &LomisaKnocback::conditions);
    f("delayToStart", &LomisaKnocback::delayToStart);
}
REGISTER_COMPONENT(LomisaKnocback);
