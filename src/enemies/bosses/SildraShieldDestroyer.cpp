/*
 * Moves a shot through three phases that Update runs in order: a spin while initTime lasts, aiming
 * at the boss while panicTime lasts, then straight flight once inited is set. Without a live boss
 * the shot vanishes in whichever phase it is. Touching her drops her and ends the shot, and a
 * cleared enabled flag marks a shot as spent.
 */
#include "enemies/bosses/SildraShieldDestroyer.h"

#include <cmath>

#include "enemies/bosses/BossSildra.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace {
// Gives null for a missing boss and a dead one alike, so Update needs a single test.
BossSildra* LiveBoss() {
    BossSildra* boss = BossSildra::sildra.get();
    return boss && !boss->isDead ? boss : nullptr;
}
}  // namespace

void SildraShieldDestroyer::Start() {
    transform()->SetPosition(transform()->position() + Vector3{0, 0.45f, 0});
}

void SildraShieldDestroyer::Update() {
    BossSildra* boss = LiveBoss();
    // With her gone there is nothing left to aim at, and a shot in flight would cross the arena for ever.
    if (!boss) {
        Vanish();
        return;
    }
    float dt = Time::deltaTime();
    initTime -= dt;
    if (initTime > 0 && !inited) {
        Vector3 e = transform()->localEulerAngles();
        // The sum comes down to a quarter of 45, so each update adds 11.25 degrees about z,
        // whatever the frame's length.
        transform()->SetLocalEulerAngles(e + (Vector3{e.x, e.y, e.z + 45} - e) * 0.25f);
        return;
    }
    // Starts to run down only after the spin, so the two times follow one another.
    panicTime -= dt;
    if (panicTime > 0 && !inited) {
        Vector3 p = transform()->position();
        Vector3 b = boss->transform()->position();
        // A boss right on the shot gives no direction, so the old angle stays. Flight follows the
        // up axis while atan2 measures from the x axis, hence the -90: a boss straight above gives
        // 90 - 90 = 0.
        if (std::fabs(b.x - p.x) + std::fabs(b.y - p.y) > 0.00001f)
            transform()->SetEulerAngles({0, 0, std::atan2(b.y - p.y, b.x - p.x) * 57.29578f - 90});
        return;
    }
    // From here on the last aimed angle is kept and both waiting phases are skipped.
    inited = true;
    Vector2 up = transform()->up();
    transform()->SetPosition(transform()->position() + Vector3{up.x, up.y, 0} * (speed * dt));
}

void SildraShieldDestroyer::OnTriggerEnter2D(Collider2D* other) {
    // Spent on a segment earlier in this step: the boss behind it is not reached.
    if (!enabled() || !other) return;
    BossSildra* boss = other->gameObject()->GetComponent<BossSildra>();
    if (!boss) return;
    boss->DropGround();
    Vanish();
}

void SildraShieldDestroyer::Vanish() {
    // The trigger handler tests this flag, so another contact in the same step does nothing.
    SetEnabled(false);
    Destroy(gameObject());
}

void SildraShieldDestroyer::Reflect(Fields<SildraShieldDestroyer>& f) {
    f("inited", &SildraShieldDestroyer::inited);
    f("initTime", &SildraShieldDestroyer::initTime);
    f("panicTime", &SildraShieldDestroyer::panicTime);
    f("speed", &SildraShieldDestroyer::speed);
}
REGISTER_COMPONENT(SildraShieldDestroyer);
