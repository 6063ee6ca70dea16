/*
 * Sends solid and trigger contacts alike to `Touch`, which handles either a shot or the hero. Both
 * outcomes clear `canDamage`, and `Icicle` sets it again at the next launch, so contacts in
 * between do nothing.
 */
#include "world/IcicleBullet.h"

#include "enemies/AbstractBullet.h"
#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/animation/Animator.h"
#include "platform/core/Codecs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "world/Icicle.h"

void IcicleBullet::Awake() {
    if (!rb) rb = GetComponent<Rigidbody2D>();
    if (!sr) sr = GetComponent<SpriteRenderer>();
}

void IcicleBullet::Update() {
    // Flipped while rising and upright while falling or at rest.
    if (sr && rb) sr->flipY = rb->velocity().y > 0;
}

void IcicleBullet::OnCollisionEnter2D(const Collision2D& collision) { Touch(collision.gameObject()); }

void IcicleBullet::OnTriggerEnter2D(Collider2D* other) {
    if (other) Touch(other->gameObject());
}

void IcicleBullet::Touch(GameObject* other) {
    if (!canDamage || !other) return;
    if (other->GetComponent<AbstractBullet>()) {
        Vector3 a = transform()->position(), b = other->transform()->position();
        if (rb) {
            // The push points from the shot to the icicle and grows with their distance: a shot
            // 0.4 to the left gives a speed of 1 to the right.
            rb->SetVelocity({(a.x - b.x) * 2.5f, (a.y - b.y) * 2.5f});
            rb->AddTorque(-270, ForceMode2D::Impulse);
        }
        canDamage = false;
        // Tells the launcher to wait longer before it reuses this bullet.
        if (icicle) icicle->DestroyByBullet();
        if (destroyEffect)
            if (GameObject* effect = Instantiate(destroyEffect, a))
                if (auto* anim = effect->GetComponent<Animator>()) anim->Play("Rise");
        return;
    }
    Character* hero = Hero::Active();
    // `HeroHits::First` comes last, so it is asked only about contacts with the active hero's
    // object.
    if (!hero || other != Hero::ObjectOf(hero) || !HeroHits::First(this, hero)) return;
    Hero::CutHealth(hero, damage, true);
    canDamage = false;
}

void IcicleBullet::Reflect(Fields<IcicleBullet>& f) {
    f("icicle", &IcicleBullet::icicle);
    f("damage", &IcicleBullet::damage);
    f("rb", &IcicleBullet::rb);
    f("sr", &IcicleBullet::sr);
    f("destroyEffect", &IcicleBullet::destroyEffect);
    f.State("canDamage", &IcicleBullet::canDamage);
}
REGISTER_COMPONENT(IcicleBullet);
