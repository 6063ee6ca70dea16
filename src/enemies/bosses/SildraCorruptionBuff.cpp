#include "enemies/bosses/SildraCorruptionBuff.h"

#include <algorithm>

#include "enemies/bosses/BossSildra.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void SildraCorruptionBuff::Awake() {
    // Where the curse appears, over the hero, not at the template's own origin.
    if (riseEffect) riseEffectObject = Instantiate(riseEffect, transform()->position());
}

void SildraCorruptionBuff::Start() { transform()->SetLocalPosition({0, 2, 0}); }

namespace {
bool BossLives() {
    BossSildra* boss = BossSildra::sildra.get();
    return boss && !boss->isDead;
}
}  // namespace

void SildraCorruptionBuff::Update() {
    // A curse that outlives her has no one to place its water: it goes at once.
    if (!BossLives()) {
        Destroy(gameObject());
        SetEnabled(false);
        return;
    }
    riseTime -= Time::deltaTime();
    int i = std::max(0, int(riseTime) + 1);
    // A list shorter than the countdown shows nothing rather than a wrong digit.
    if (size_t(i) < numbers.size()) {
        if (renNumber) renNumber->sprite = numbers[size_t(i)];
        if (renShadow) renShadow->sprite = numbers[size_t(i)];
    }
    if (riseTime < 0 && !inited) {
        PushCorruption();
        Destroy(gameObject());
        SetEnabled(false);
    }
}

void SildraCorruptionBuff::PushCorruption() {
    if (!BossLives()) return;
    BossSildra* boss = BossSildra::sildra.get();
    Transform* parent = transform()->parent();
    boss->PushCorruption(parent ? parent->position() : transform()->position());
}

void SildraCorruptionBuff::Reflect(Fields<SildraCorruptionBuff>& f) {
    f("anim", &SildraCorruptionBuff::anim);
    f("renNumber", &SildraCorruptionBuff::renNumber);
    f("renShadow", &SildraCorruptionBuff::renShadow);
    f("riseTime", &SildraCorruptionBuff::riseTime);
    f("inited", &SildraCorruptionBuff::inited);
    f("riseEffect", &SildraCorruptionBuff::riseEffect);
    f.State("riseEffectObject", &SildraCorruptionBuff::riseEffectObject);
    f("numbers", &SildraCorruptionBuff::numbers);
    f.Method("PushCorruption", &SildraCorruptionBuff::PushCorruption);
}
REGISTER_COMPONENT(SildraCorruptionBuff);
