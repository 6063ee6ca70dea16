/*
 * Counts down in fixed steps and, at zero, spawns a copy dressed in the target's current sprite,
 * flips, rotation and scale.
 */
#include "world/DopplerEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void DopplerEffect::FixedUpdate() {
    // Switching the effect off freezes the countdown rather than resetting it.
    if (!useEffect) return;
    _effectDelay -= Time::fixedDeltaTime();
    if (_effectDelay > 0) return;
    // Restarted before the checks below, so a missing target or template costs a full interval.
    // With effectDelay at 0 a copy is made in every step.
    _effectDelay = effectDelay;
    if (!targetGraphics || !dopplerEffectPreff) return;
    Transform* target = targetGraphics->transform();
    GameObject* copy = Instantiate(dopplerEffectPreff, transform()->position(), target->rotation());
    if (!copy) return;
    copy->transform()->SetLocalScale(target->localScale());
    if (auto* look = copy->GetComponent<SpriteRenderer>()) {
        look->sprite = targetGraphics->sprite;
        look->flipX = targetGraphics->flipX;
        look->flipY = targetGraphics->flipY;
    }
}

void DopplerEffect::Reflect(Fields<DopplerEffect>& f) {
    f("dopplerEffectPreff", &DopplerEffect::dopplerEffectPreff);
    f("targetGraphics", &DopplerEffect::targetGraphics);
    f("useEffect", &DopplerEffect::useEffect);
    f("effectDelay", &DopplerEffect::effectDelay).Range(0, 1e6);
    f.State("_effectDelay", &DopplerEffect::_effectDelay);
}
REGISTER_COMPONENT(DopplerEffect);
