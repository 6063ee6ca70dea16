/*
 * Runs a damaging pool in three stages on each physics step: refresh the detectors, fade the image
 * in, then slow and hurt. The detectors only decide whether something overlaps; the effects go to
 * the active hero. Without one, the whole step is skipped, the fade included.
 */
#include "world/ObjectDPT.h"

#include <limits>

#include "hero/Hero.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

bool ObjectDPT::overlapChar() const {
    for (const auto& m : masks)
        if (m.overlap) return true;
    return false;
}

void ObjectDPT::FixedUpdate() {
    Character* hero = Hero::Active();
    if (!hero) return;
    const float step = Time::fixedDeltaTime();
    for (auto& m : masks) {
        // A detector without a point is centred on the pool itself.
        Transform* at = m.point ? m.point.get() : transform();
        Vector3 p = at->position();
        m.overlap = Physics2D::OverlapCircle({p.x, p.y + 0.5f}, 0.85f, m.layerMask) != nullptr;
    }
    // With timeToAwake 2, the image is at alpha 0.25 after 0.5 s, and the return keeps the pool
    // harmless until the fade ends. A time of 0 skips the branch, so nothing is divided by zero.
    if (timeToAwake > delayToAwake) {
        if (image) image->color.a = delayToAwake / timeToAwake;
        delayToAwake += step;
        return;
    }
    if (image) image->color.a = 1;
    // The countdown also runs while nothing overlaps, so contact after a long enough pause hurts
    // at once.
    damageDelay -= step;
    if (!overlapChar()) return;
    if (useSlow) Hero::SetSlow(hero, slowTime);
    if (damageDelay < 0) {
        if (soundSource && !soundDamage.empty()) soundSource->PlayOneShot(soundDamage);
        // Widened before multiplying: 2,000,000 times 2,000 is capped at the int maximum instead
        // of overflowing.
        long long amount = (long long)damage * multiply;
        amount = std::min<long long>(amount, std::numeric_limits<int>::max());
        Hero::CutHealth(hero, int(amount), true);
        damageDelay = damageTime;
    }
}

void ObjectDPT::OverlapMask::Reflect(Fields<OverlapMask>& f) {
    f("point", &OverlapMask::point);
    f("layerMask", &OverlapMask::layerMask);
    f.State("overlap", &OverlapMask::overlap);
}

void ObjectDPT::Reflect(Fields<ObjectDPT>& f) {
    f("damage", &ObjectDPT::damage);
    f("multiply", &ObjectDPT::multiply);
    f("damageTime", &ObjectDPT::damageTime);
    f.State("damageDelay", &ObjectDPT::damageDelay);
    f("image", &ObjectDPT::image);
    f("timeToAwake", &ObjectDPT::timeToAwake);
    f.State("delayToAwake", &ObjectDPT::delayToAwake);
    f("useSlow", &ObjectDPT::useSlow);
    f("slowTime", &ObjectDPT::slowTime);
    f("masks", &ObjectDPT::masks);
    f("soundSource", &ObjectDPT::soundSource);
    f("soundDamage", &ObjectDPT::soundDamage).Names("sound");
}
REGISTER_COMPONENT(ObjectDPT);
