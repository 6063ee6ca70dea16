/*
 * Counts down in fixed steps and relaunches the same bullet each time, so nothing is created per
 * shot. `IcicleBullet` calls back `DestroyByBullet` when it is shot, which lengthens the wait.
 */
#include "world/Icicle.h"

#include <cmath>

#include "hero/Hero.h"
#include "platform/base/Random.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "services/sound/TotalSound.h"
#include "world/IcicleBullet.h"

void Icicle::FixedUpdate() {
    // A destroyed launcher also stops its countdown; `DestroyByBullet` does not set this flag.
    if (isDestroyed) return;
    delay -= Time::fixedDeltaTime();
    if (delay > 0) return;
    Vector3 p = transform()->position();
    // The hero matters only for the sound: the launch goes on without him or beyond 15 units.
    if (Character* hero = Hero::Active()) {
        Vector3 h = Hero::TransformOf(hero)->position();
        // The last two clips never play; with two or fewer the first stands for all. An empty list is silent.
        if (std::hypot(h.x - p.x, h.y - p.y) < 15 && !pushClips.empty()) {
            int index = Random::Range(0, int(pushClips.size()) - 2);
            TotalSound::PlayAround("PushIcicle", pushClips[size_t(index)], 1);
        }
    }
    delay = period;
    ++launches;
    IcicleBullet* bullet = icicleBullet.get();
    if (!bullet) return;
    bullet->transform()->SetPosition(p);
    bullet->transform()->SetLocalRotation({});
    // Old speed and spin are cleared before the impulse, otherwise they would add to it and
    // launches would differ.
    if (bullet->rb) {
        bullet->rb->SetPosition({p.x, p.y});
        bullet->rb->SetRotation(0);
        bullet->rb->SetVelocity({0, 0});
        bullet->rb->SetAngularVelocity(0);
        bullet->rb->AddForce({0, force}, ForceMode2D::Impulse);
    }
    // Armed again here because the bullet disarms itself after a hit or a shot.
    bullet->canDamage = true;
}

void Icicle::DestroyByBullet() {
    if (!destroyClip.empty()) TotalSound::PlayAround("DestroyIcicle", destroyClip, 1);
    // Replaces whatever wait was left: 6 seconds with the default period of 2.
    delay = period * 3;
}

void Icicle::Reflect(Fields<Icicle>& f) {
    f("icicleBullet", &Icicle::icicleBullet);
    f("period", &Icicle::period);
    f("delay", &Icicle::delay);
    f("force", &Icicle::force);
    f("isDestroyed", &Icicle::isDestroyed);
    f("pushClips", &Icicle::pushClips).Names("sound");
    f("destroyClip", &Icicle::destroyClip).Names("sound");
    f.State("launches", &Icicle::launches);
    f.Method("DestroyByBullet", &Icicle::DestroyByBullet);
}
REGISTER_COMPONENT(Icicle);
