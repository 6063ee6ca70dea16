/*
 * Turns input and contacts into the hero's running, jumping and airborne states. Triggers drive
 * isGrounded and solid collisions drive isColliderGrounded; grounded() wants both, plus almost no
 * vertical speed. RunSide and Jump act on that answer, while CheckGround, called from Jump and
 * from the enter and exit callbacks, limits the falling speed and chooses between the Jump and
 * Fall states. Short timers such as jumpLatent, phantomJump and platformExit bridge the moments
 * when the contacts alone would give the wrong answer.
 */
#include <cmath>

#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "services/common/EffectManager.h"
#include "services/common/SmartMath.h"
#include "ui/UIGameInventory.h"
#include "ui/UIPauseManager.h"
#include "world/Destructable.h"
#include "world/IceTrigger.h"
#include "world/WalkablePlatform.h"

// Not a pure query: a true answer also records the position in lastCharacterGround. The limit of
// 0.5 makes a hero who is rising or falling past a surface count as airborne.
bool Character::grounded() {
    if (!(isColliderGrounded && std::fabs(velocity().y) < 0.5f && isGrounded)) return false;
    Vector3 p = transform()->position();
    lastCharacterGround = {p.x, p.y};
    return true;
}

void Character::Run() {
    Vector2 r = transform()->right();
    RunSide({r.x * horizontal, r.y * horizontal, 0});
}

void Character::RunSide(Vector3 direction) {
    if (activeSpell) activeSpell->CheckEvent(1);
    if (sprite) sprite->flipX = direction.x < 0;
    // A frozen walk stops here, after the spell has been told of the movement and the sprite has
    // turned.
    if (fullWalkFreezeTime > 0) return;

    // A divisor for the speed. A slow outranks smoothRate, and immortality skips both. For
    // example, speed 6 under a slow gives 6 / 2 = 3, and in the air the factor below makes it
    // 2.25.
    float d = 1;
    if (immortalTime <= 0) {
        if (slowRate > 0)
            d = 2;
        else if (timeSmooth > 0 && smoothRate > 0)
            d = smoothRate;
    }

    if (sliceEnabled) {
        // The ice charge belongs to one remembered direction. Keeping to it adds 0.05 per call up
        // to sliceMax; another direction drains the charge by frame time until it is negative, and
        // then the new direction is adopted with a fifth of sliceMax. Jump slips only while the
        // charge is above zero.
        if (sliceIce < 0) {
            sliceIce = sliceMax / 5;
            lastVector = {direction.x, direction.y};
        }
        float dx = lastVector.x - direction.x, dy = lastVector.y - direction.y;
        if (dx * dx + dy * dy < 1e-10f)
            sliceIce = std::min(sliceIce + 0.05f, sliceMax);
        else
            sliceIce -= Time::deltaTime();
    }

    float vx = 0;
    if (physics) {
        Vector2 v = physics->velocity();
        vx = speed * direction.x / d;
        if (std::fabs(v.y) > 0.1f) vx *= 0.75f;
        physics->SetVelocity({vx, v.y});
    }
    Vector3 p = transform()->position();
    lastPosDebug = {p.x, p.y};

    // In the air, or during a spell, the state is left alone; CheckGround handles the airborne
    // ones.
    if (grounded() && !activeSpell) {
        if (std::fabs(vx) > 0.01f) {
            state(int(CharacterState::Run));
            PlayUnlessPlaying("Walk");
        } else {
            state(int(CharacterState::Idle));
            PlayUnlessPlaying("Idle");
        }
    }
}

void Character::Jump() {
    // The debounce is armed even when the jump is refused, so mashing does not queue jumps.
    if (jumpLatent > 0) return;
    jumpLatent = jumpTheshold;
    enterJump = false;

    // phantomJump stands in for the ground just after a ledge; OnCollisionExit2D sets it.
    if (!(grounded() || phantomJump > 0) || _health < 1) return;
    if (activeSpell) activeSpell->CheckEvent(2);

    if (sliceEnabled && sliceIce > 0) {
        phantomJump = 0;
        int r = SmartMath::GetRandom(0, 100);
        // A roll below the chance turns the jump into a stun: with a chance of 30, a roll of 12
        // slips and a roll of 30 jumps normally.
        if (iceJumpChance > float(r)) {
            SetStun(1);
            SetAnimation("Die");
            return;
        }
    }

    jumpPush = 1;

    if (Transform* parent = transform()->parent()) {
        // Anything may carry the hero; only a walkable platform is told that it left.
        WalkablePlatform* platform = parent->gameObject()->GetComponent<WalkablePlatform>();
        transform()->SetParent(nullptr);
        // The press onto the platform must not outlive it: the next physics step comes before the
        // next frame's gravity rule and would cancel the rise.
        ApplyGravityScale();
        if (platform) {
            // Asked before Flush, so the answer describes the platform as the hero leaves it.
            bool movedUp = platform->IsMovingUp();
            platform->Flush();
            if (movedUp) platform->FlushJump();
        }
    }

    if (physics) {
        physics->SetVelocity({0, 0});
        // Marks the coming loss of contact as a jump, so that OnCollisionExit2D does not grant
        // phantomJump.
        jumpPressed = 1;
        Vector2 up = transform()->up();
        // The velocity is replaced, not added to, so a late jump off a ledge starts as fast as one
        // from standing, however fast the hero was already falling.
        physics->SetVelocity({up.x * jumpForce * jumpPush, up.y * jumpForce * jumpPush});
    } else {
        jumpPressed = 1;
    }

    // All three heroes share this one effect.
    if (EffectManager::manager)
        for (const auto& e : EffectManager::manager->effects)
            if (e.name == "JumpTalvek") {
                if (e.obj) {
                    Vector3 p = transform()->position();
                    GameObject* effect = Instantiate(e.obj.get(), Vector3{p.x, p.y + 0.75f, p.z});
                    if (effect) {
                        effect->SetActive(true);
                        Destroy(effect, 0.5f);
                    }
                }
                break;
            }

    CheckGround();
}

// Pause, the inventory or an active spell returns before the timers move, so their windows are
// held rather than used up.
void Character::CheckGround() {
    if (UIPauseManager::isPaused() || UIGameInventory::IsActive() || activeSpell) return;
    float dt = Time::deltaTime();
    enterFalling -= dt;
    platformExit -= dt;
    if (!physics) return;

    Vector2 v = physics->velocity();
    // Only the vertical part is limited. With a limit of -20, a fall at -27 is set back to -20 and
    // the sideways speed stays.
    if (v.y < fallVelocityLimit) {
        v.y = fallVelocityLimit;
        physics->SetVelocity(v);
    }

    // A dead hero keeps his death however his body still falls, off a ledge or through a kill zone.
    if (isDead || transform()->parent() || platformExit > 0 || grounded()) return;
    if (std::fabs(v.y) <= 1) return;

    // Only the sign matters: the vertical speed is already known to be above 1 or below -1.
    if (v.normalized().y >= 0) {
        state(int(CharacterState::Jump));
        return;
    }
    // Outside the ledge window, the first falling call only starts a 0.1 delay. Fall follows when
    // a later call finds the delay used up, so a short dip does not flash the falling pose. Jump
    // clears enterJump, which arms the delay again.
    if (!enterJump && phantomJump < 0) {
        enterFalling = 0.1f;
        enterJump = true;
        return;
    }
    if (enterFalling < 0) state(int(CharacterState::Fall));
}

// Looks for ground close by in the given direction. The ray starts 1.25 above the hero's position
// and is bent downwards: direction (1, 0) is cast as (1, -1).
bool Character::CheckWall(Vector3 direction) {
    NonShotLayer();
    Vector3 p = transform()->position();
    Vector2 origin{p.x, p.y + 1.25f};
    RaycastHit2D hit = Physics2D::Raycast(origin, {direction.x, direction.y - 1}, 10);
    // Must come before the early return, or a miss would leave the hero on the layer that rays
    // ignore.
    ShotLayer();
    if (!hit) return false;
    float dx = hit.point.x - origin.x, dy = hit.point.y - origin.y;
    // The ray is 10 long, but only a hit within 0.8 counts, compared as squares. A hit at (0.5,
    // -0.5) from the origin gives 0.5, under 0.64, and passes; one at (0.6, -0.6) gives 0.72 and
    // fails.
    return dx * dx + dy * dy <= 0.8f * 0.8f && hit.collider->CompareTag("Ground");
}

// Hides the hero from his own ray in CheckWall; each use must be paired with ShotLayer.
void Character::NonShotLayer() { gameObject()->SetLayer(Layers::kIgnoreRaycast); }

// The hero's own layer, where enemy rays and shots find it.
void Character::ShotLayer() { gameObject()->SetLayer(Layers::NameToLayer("Character")); }

void Character::SetGround(bool ground) { isGrounded = ground; }

void Character::SetGroundIce(bool isIce) { sliceEnabled = isIce; }

// ---- contacts ----

bool Character::IgnoresContact(GameObject* other) const {
    if (UIPauseManager::isPaused() || UIGameInventory::IsActive()) return true;
    if (!other || other == gameObject()) return true;
    if (other->CompareTag("Character") || other->CompareTag("Item")) return true;
    // A monster can serve as footing only if it carries a Destructable.
    return other->CompareTag("Monster") && !other->GetComponent<Destructable>();
}

void Character::OnTriggerEnter2D(Collider2D* other) {
    if (!other || IgnoresContact(other->gameObject())) return;
    isGrounded = true;
    CheckGround();
}

void Character::OnTriggerStay2D(Collider2D* other) {
    if (!other || IgnoresContact(other->gameObject())) return;
    isGrounded = true;
    // Read again on each stay, so stepping from ice to plain ground clears the flag. Contacts
    // without the Ground tag leave it as it was.
    if (other->CompareTag("Ground"))
        sliceEnabled = other->gameObject()->GetComponent<IceTrigger>() != nullptr;
}

void Character::OnTriggerExit2D(Collider2D* other) {
    if (!other || IgnoresContact(other->gameObject())) return;
    // Set before CheckGround, which holds back Jump and Fall while platformExit is above zero, so
    // a carried hero keeps his pose through a brief loss of contact.
    if (transform()->parent()) platformExit = platformExitTime;
    isGrounded = false;
    CheckGround();
}

void Character::OnCollisionEnter2D(const Collision2D& collision) {
    if (IgnoresContact(collision.gameObject())) return;
    // On entry, a solid contact counts only if a trigger has already reported ground, and the
    // first one stops the sideways speed. The stay callback sets the flag without this test, which
    // is why grounded() checks both flags.
    if (isGrounded) {
        if (!isColliderGrounded) SetVelocityX(0);
        isColliderGrounded = true;
    }
    // A hero with input held is left to RunSide, and one still rising past a surface must not drop
    // into the idle pose.
    if (!isDead && isGrounded && horizontal == 0 && velocity().y <= 0 && !activeSpell) {
        state(int(CharacterState::Idle));
        PlayUnlessPlaying("Idle");
    }
    CheckGround();
}

void Character::OnCollisionStay2D(const Collision2D& collision) {
    if (IgnoresContact(collision.gameObject())) return;
    isColliderGrounded = true;
}

void Character::OnCollisionExit2D(const Collision2D& collision) {
    if (IgnoresContact(collision.gameObject())) return;
    if (transform()->parent()) {
        platformExit = platformExitTime;
    } else if (!isGrounded) {
        if (!isDead && !activeSpell && !IsAnimation("Jump")) {
            if (velocity().y > 0) {
                state(int(CharacterState::Jump));
                SetAnimation("Jump");
            } else {
                state(int(CharacterState::Fall));
                SetAnimation("Fall");
            }
        }
        lastGround = 0;
    }
    // Walking off a ledge leaves a moment to jump; jumping off does not.
    if (jumpPressed <= 0) {
        phantomJump = phantomJumpTime;
        jumpPressed = 0;
    }
    isColliderGrounded = false;
    CheckGround();
}
