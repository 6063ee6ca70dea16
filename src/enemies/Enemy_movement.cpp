// Walking, jumping, ground contacts, ground probes and facing of the enemy base.
#include <cmath>

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "world/WalkablePlatform.h"

namespace {
std::uint32_t DefaultMask() {
    static const std::uint32_t mask = LayerMask::GetMask({"Default"});
    return mask;
}

bool IsActorTag(const GameObject* go) { return go->CompareTag("Character") || go->CompareTag("Monster"); }
}  // namespace

void Enemy::Walk(Vector2 dir) {
    if (isDead) return;
    State(isGrounded ? EnemyAnimaStates::Walk : EnemyAnimaStates::Jump);
    if (!IsAnimation("Walk") && !IsAnimation("Jump")) SetAnimation("Walk");
    // A state played now shows only after the animator's next update, so this call does not move yet.
    if (!IsAnimation("Walk") && !IsAnimation("Jump")) return;
    Vector3 p = transform()->position();
    Vector2 goal{p.x + dir.x, p.y + dir.y};
    // The step cannot pass the goal. Without a buff, speed 2 and a time step of 0.02 move the
    // enemy 0.04 units.
    Vector2 next = Vector2::MoveTowards({p.x, p.y}, goal,
                                        speed * GetBuffValue(EnemyBuffs::MotionSpeed) * Time::deltaTime());
    transform()->SetPosition({next.x, next.y, p.z});
    // A walk owns the horizontal motion: the push-back of a wall walked into must not carry the enemy away.
    if (rb && rb->bodyType() == RigidbodyType2D::Dynamic && dir.x != 0)
        rb->SetVelocity({0, rb->velocity().y});
}

void Enemy::Jump(Vector2 /*dir*/) {
    if (isDead || !isGrounded) return;
    State(EnemyAnimaStates::Jump);
    PlayUnlessCurrent("Jump");
    if (!rb) return;
    float up = transform()->up().y;
    // The vertical speed is set, not added, so a jump is equally strong whatever the motion before
    // it. An enemy hanging upside down has up -1 and jumps downward.
    rb->SetVelocity({rb->velocity().x, up * jumpForce * GetBuffValue(EnemyBuffs::JumpSpeed)});
}

// Probes for an obstacle on the given side and answers with the code StepToward acts on: 0 the way
// is clear, 1 jump over it, 2 stand still because the hero is dead or has a parent transform, 3
// stuck.
unsigned char Enemy::IsNearGround(Vector2 side) {
    Character* hero = Character::activeCharacter.get();
    if (hero && hero->isDead) return 2;
    Vector3 p = transform()->position();
    NonShotLayer();
    RaycastHit2D hit = Physics2D::Raycast({p.x, p.y - 0.65f}, side, 2, DefaultMask());
    // The layer is restored before the returns below, so none of them leaves the enemy on the
    // probing layer.
    ShotLayer();
    if (hero && hero->transform()->parent()) return 2;
    if (!hit) return 0;
    // Measured from the center although the ray starts 0.65 lower: for a level ray, 1.15 allows an
    // obstacle about 0.95 units to the side.
    if (Vector2::Distance(hit.point, {p.x, p.y}) > 1.15f) return 0;
    if (!hit.collider->CompareTag("Ground")) return 0;

    Vector2 here{p.x, p.y};
    // Counts probes that meet an obstacle within 1 unit of the remembered spot. At a new spot the
    // count starts at 0, so the first two probes answer 1 and the third answers 3.
    if (Vector2::Distance(here, samePosJumps) >= 1) {
        samePosJumps = here;
        samePosJumpsLimiter = 0;
    } else {
        samePosJumpsLimiter += 1;
    }
    if (samePosJumpsLimiter < 2) return 1;
    // Stuck at an obstacle: stop trying until it has moved away.
    if (isGrounded) {
        State(EnemyAnimaStates::Idle);
        PlayUnlessCurrent("Idle");
    } else {
        State(EnemyAnimaStates::Jump);
        PlayUnlessCurrent("Jump");
    }
    return 3;
}

// True tells the caller that the horizontal gap is already below reach. In the air the state is
// left alone.
bool Enemy::IdleWhenLevelWith(float dx, float reach) {
    if (std::fabs(dx) >= reach) return false;
    if (isGrounded) State(EnemyAnimaStates::Idle);
    return true;
}

void Enemy::StepToward(Vector2 side, bool hopping) {
    switch (IsNearGround(side)) {
        case 2:
            State(EnemyAnimaStates::Idle);
            break;
        case 1:
            Jump(side);
            break;
        case 0:
            // Walk keeps the vertical velocity, so a hop started here survives it.
            if (hopping) Jump(side);
            Walk(side);
            break;
        default:
            // For 3, IsNearGround has already set the state and the animation.
            break;
    }
}

void Enemy::SetMirror(bool mirrored) {
    facedRight = mirrored;
    if (!sp) return;
    sp->flipX = mirrored;
    // The parts drawn over the body (head, eyes, weapon) turn with it.
    Transform* owner = sp->transform();
    Transform* parts = parts_.get();
    // The cached child is looked up again when it is gone, has moved to another parent or has been
    // renamed.
    if (!parts || parts->parent() != owner || parts->gameObject()->name != "parts") {
        parts = owner->Find("parts");
        parts_ = parts;
    }
    if (parts) parts->SetLocalEulerAngles({0, mirrored ? 180.f : 0.f, 0});
}

void Enemy::FaceToTarget() {
    if (isDead || !target) return;
    SetMirror(target->position().x < transform()->position().x);
}

// Despite its name, dir is a world position whose x is compared with the enemy's own. An equal x
// mirrors the sprite here, while FaceToTarget leaves it unmirrored.
void Enemy::FaceToDirection(Vector2 dir) {
    if (isDead) return;
    SetMirror(dir.x <= transform()->position().x);
}

void Enemy::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    // Heroes and monsters pass through this enemy instead of pushing it.
    if (IsActorTag(go) && col) Physics2D::IgnoreCollision(other, col.get());
    if (go->CompareTag("Ground") && takeDamageTick <= 0 && stunTime <= 0 && StandartAnims())
        isGrounded = true;
    if (go != gameObject() && !IsActorTag(go) && !go->CompareTag("Item")) isGrounded = true;
}

// A name of its own, not the engine's trigger exit.
void Enemy::OnTriggerExitD(Collider2D* other) {  // NOLINT(bugprone-virtual-near-miss)
    if (!other) return;
    GameObject* go = other->gameObject();
    // Uses the same filter as the last check in OnTriggerEnter2D, so touching actors, items or
    // itself does not lift the enemy off the ground.
    if (go != gameObject() && !IsActorTag(go) && !go->CompareTag("Item")) isGrounded = false;
}

void Enemy::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* go = collision.gameObject();
    if (!go) return;
    if (IsActorTag(go) && col) Physics2D::IgnoreCollision(collision.collider(), col.get());
    // The height test compares transform positions, so ground placed at or above the enemy's own
    // height is not a landing. The delay checks keep a hit or stunned enemy from landing early.
    if (go->CompareTag("Ground") && takeDamageTick <= 0 && stunTime <= 0 && StandartAnims() &&
        go->transform()->position().y < transform()->position().y) {
        if (!go->GetComponent<WalkablePlatform>()) {
            State(EnemyAnimaStates::Idle);
            PlayUnlessCurrent("Idle");
        }
        isGrounded = true;
    }
}
