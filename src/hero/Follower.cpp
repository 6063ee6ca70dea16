/*
 * Spawns a companion and moves it in each physics step in one of two modes. Without a target it
 * eases toward an anchor beside the owner and, once attackDelay has run out, picks the nearest
 * live enemy in range. With a target, Attack steers it until it is almost on the enemy, then
 * clears the target and starts the delay again.
 */
#include "hero/Follower.h"

#include <cmath>
#include <numbers>

#include "hero/Character.h"
#include "level/LevelLinks.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace {
Vector2 Flat(Vector3 p) { return {p.x, p.y}; }
}  // namespace

void Follower::Start() {
    if (!followerPreff) return;
    Vector3 at = owner ? owner->transform()->position() : transform()->position();
    // Starts 15 above the owner, or above this object if there is no owner, and so flies in from
    // above.
    follower = Instantiate(followerPreff, Vector3{at.x, at.y + 15, 0});
    if (!follower) return;
    spRen = follower->GetComponentInChildren<SpriteRenderer>(true);
    anim = follower->GetComponentInChildren<Animator>(true);
}

void Follower::OnDestroy() {
    if (follower) Destroy(follower.get());
}

void Follower::SetState(int value) {
    if (anim) anim->SetInteger("State", value);
}

void Follower::FixedUpdate() {
    if (!follower || !owner) return;
    // A target destroyed mid-dive leaves the next dive free to hit.
    if (!target) takeDamage = false;
    if (target) {
        Attack();
        return;
    }
    // Facing right takes the left anchor, which keeps the companion at the hero's back.
    Transform* anchor = owner->facedRight() ? left.get() : right.get();
    if (!anchor) return;
    Transform* t = follower->transform();
    Vector2 pos = Flat(t->position());
    Vector2 goal = Flat(anchor->position());
    // Closes 5 percent of the gap per step: 10 becomes 9.5, then 9.025.
    Vector2 next = pos + (goal - pos) * 0.05f;
    t->SetPosition({next.x, next.y, 0});
    SetState(Vector2::Distance(next, goal) > 0.6f ? 1 : 0);
    t->SetEulerAngles({0, 0, 0});
    if (spRen) spRen->flipX = next.x >= owner->transform()->position().x;

    // Runs only while there is no target, so a dive does not eat into the wait for the next one.
    attackDelay -= Time::fixedDeltaTime();
    if (attackDelay > 0) return;
    GameObject* nearest = nullptr;
    float best = 0;
    for (GameObject* enemy : LevelLinks::LiveEnemies()) {
        if (!enemy || !enemy->IsAlive()) continue;
        // The radius is measured from the companion, not from the hero. Of two equally near
        // enemies, the first in the list is kept.
        float d = Vector2::Distance(next, Flat(enemy->transform()->position()));
        if (d > attackRadius) continue;
        if (!nearest || d < best) {
            nearest = enemy;
            best = d;
        }
    }
    if (nearest) target = nearest;
}

void Follower::Attack() {
    Transform* t = follower->transform();
    Vector2 pos = Flat(t->position());
    Vector2 aim = Flat(target->transform()->position());
    float d = Vector2::Distance(pos, aim);
    Vector2 next = pos + (aim - pos) * 0.05f;
    t->SetPosition({next.x, next.y, 0});
    if (d < 2.5f) {
        if (spRen) spRen->flipX = false;
        // Points from the enemy to the companion. The angle and its -90 turn the object's x axis
        // toward the enemy: from straight above, up is (0, 1), the angle is 0 and the rotation is
        // -90, facing down. The flip is cleared so that it does not mirror this.
        Vector2 up = next - aim;
        float angle = std::atan2(-up.x, up.y) * 180.f / std::numbers::pi_v<float>;
        t->SetEulerAngles({0, 0, angle - 90});
        SetState(4);
    } else {
        if (spRen) spRen->flipX = next.x >= aim.x;
        SetState(1);
        t->SetEulerAngles({0, 0, 0});
    }
    // At 5 percent a step, closing from 1 to 0.2 on a still enemy takes about 32 steps, so the
    // flag limits the dive to one hit of 5.
    if (d < 1 && !takeDamage) {
        takeDamage = true;
        LevelLinks::DamageEnemy(target.get(), 5);
    }
    // Ends the dive; the cleared flag lets the next one hit, and without a target FixedUpdate goes
    // back to following.
    if (d < 0.2f) {
        attackDelay = attackTime;
        takeDamage = false;
        target.Reset();
    }
}

void Follower::Reflect(Fields<Follower>& f) {
    f("owner", &Follower::owner);
    f("followerPreff", &Follower::followerPreff);
    f("follower", &Follower::follower);
    f("spRen", &Follower::spRen);
    f("anim", &Follower::anim);
    f("right", &Follower::right);
    f("left", &Follower::left);
    f("attackTime", &Follower::attackTime);
    f("attackDelay", &Follower::attackDelay);
    f("attackRadius", &Follower::attackRadius);
    f("target", &Follower::target);
    f("takeDamage", &Follower::takeDamage);
}
REGISTER_COMPONENT(Follower);
