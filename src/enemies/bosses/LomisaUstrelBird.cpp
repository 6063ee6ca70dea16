/*
 * Steers a bird around a closed route of points until the hero's touch makes the boss its target.
 * From then on lifeTime runs down, and the bird either bursts when it is spent or reaches the
 * boss, bursts and switches her aura. Both endings go through Burst, which spawns the effect and
 * removes the object.
 */
#include "enemies/bosses/LomisaUstrelBird.h"

#include <algorithm>
#include <cmath>

#include "enemies/bosses/BossLomisa.h"
#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

void LomisaUstrelBird::FixedUpdate() {
    Character* hero = Hero::Active();
    // A locked hero freezes the bird entirely, its timers included.
    if ((hero && Hero::IsLocked(hero)) || points.empty()) return;
    float dt = Time::deltaTime();
    // Closes the loop: with four points, index 4 goes back to 0.
    if (currentPoint >= int(points.size()) || currentPoint < 0) currentPoint = 0;
    timeSlowBirds -= dt;
    BossLomisa* boss = BossLomisa::bossLomisa.get();
    if (!boss) {
        Destroy(gameObject());
        SetEnabled(false);
    }
    if (target) {
        lifeTime -= dt;
        if (lifeTime <= 0) {
            Burst();
            return;
        }
    }
    Vector3 p = transform()->position();
    Vector2 aim = points[size_t(currentPoint)];
    if (target) aim = {target->position().x, target->position().y - 0.5f};
    Vector2 to{aim.x - p.x, aim.y - p.y};
    float dist = to.magnitude();
    Vector2 dir = dist < 0.00001f ? Vector2{0, 0} : to * (1 / dist);
    Vector2 up = transform()->up();
    // The turn is a share per fixed step, not scaled by dt: rotSpeed 4 moves the heading 4 percent
    // of the way towards the aim, so changing the step length changes how sharply birds turn.
    float t = std::clamp(rotSpeed * 0.01f, 0.f, 1.f);
    up = up + (dir - up) * t;
    // A heading blended to almost zero has no usable angle, so the old rotation stays. The 90
    // degrees come off because up lies along +y at zero rotation: a heading of (1, 0) gives -90.
    if (up.magnitude() > 0.00001f)
        transform()->SetEulerAngles({0, 0, std::atan2(up.y, up.x) * 57.29578f - 90});
    // The timer has already been lowered this step, so its default of 0 means full speed. While it
    // is not negative, a flySpeed of 8 becomes about 1.33.
    float speed = timeSlowBirds < 0 ? flySpeed : flySpeed / 6;
    // Moves along its own heading rather than straight at the aim, which makes the path curve.
    Vector2 ahead = transform()->up();
    transform()->SetPosition(p + Vector3{ahead.x, ahead.y, 0} * (speed * dt));
    p = transform()->position();
    if (Vector2{aim.x - p.x, aim.y - p.y}.magnitude() < 1) {
        if (!target) {
            ++currentPoint;
        } else {
            Burst();
            if (boss) boss->SwitchAura();
        }
        return;
    }
    lastDistance = Vector2{aim.x - p.x, aim.y - p.y}.magnitude();
}

void LomisaUstrelBird::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = Hero::Active();
    if (!hero || Hero::IsLocked(hero) || !other || other->gameObject() != Hero::ObjectOf(hero)) return;
    // A second touch sets the same target but does not refill lifeTime.
    if (BossLomisa* boss = BossLomisa::bossLomisa.get()) target = boss->transform();
}

void LomisaUstrelBird::Burst() {
    if (effect) {
        Vector3 p = transform()->position();
        Vector2 up = transform()->up();
        // The effect is turned to face opposite to the bird's heading.
        float angle = std::atan2(-up.y, -up.x) * 57.29578f - 90;
        Instantiate(effect, p, Quaternion::Euler({0, 0, angle}));
    }
    Destroy(gameObject());
    SetEnabled(false);
}

void LomisaUstrelBird::KillBird() { Burst(); }

void LomisaUstrelBird::ShotLayer() { gameObject()->SetLayer(11); }

void LomisaUstrelBird::NonShotLayer() { gameObject()->SetLayer(2); }

void LomisaUstrelBird::Reflect(Fields<LomisaUstrelBird>& f) {
    f("target", &LomisaUstrelBird::target);
    f("points", &LomisaUstrelBird::points);
    f("currentPoint", &LomisaUstrelBird::currentPoint);
    f("targetObject", &LomisaUstrelBird::targetObject);
    f("lastDistance", &LomisaUstrelBird::lastDistance);
    f("flySpeed", &LomisaUstrelBird::flySpeed);
    f("rotSpeed", &LomisaUstrelBird::rotSpeed);
    f("multiSpeed", &LomisaUstrelBird::multiSpeed);
    f("effect", &LomisaUstrelBird::effect);
    f("lifeTime", &LomisaUstrelBird::lifeTime);
    f("timeSlowBirds", &LomisaUstrelBird::timeSlowBirds);
    f("blastBlock", &LomisaUstrelBird::blastBlock);
    f.Method("KillBird", &LomisaUstrelBird::KillBird);
}
REGISTER_COMPONENT(LomisaUstrelBird);
