/*
 * Eases the object's x angle each frame towards 90 degrees at rest, 110 running right or 70
 * running left.
 */
#include "hero/RotateByHorizontal.h"

#include <algorithm>
#include <cmath>

#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void RotateByHorizontal::Update() {
    Character* hero = Hero::Active();
    if (!hero) return;
    float target = !Hero::IsMoving(hero) ? 90.f : Hero::FacedRight(hero) ? 110.f : 70.f;
    float x = transform()->localEulerAngles().x;
    // Capped at 1 so that a frame longer than 0.1 s lands on the target instead of passing it.
    float t = std::min(1.f, 10.f * Time::deltaTime());
    // Along the shorter way round, as an angle turns.
    float gap = std::fmod(target - x + 540.f, 360.f) - 180.f;
    transform()->SetLocalEulerAngles({x + gap * t, 90, 90});
}

void RotateByHorizontal::Reflect(Fields<RotateByHorizontal>& /*f*/) {}
REGISTER_COMPONENT(RotateByHorizontal);
