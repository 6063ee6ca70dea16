/*
 * Drives the Gondra that adds a two-leg leap to the shared combination and dash. A leap fixes its
 * points when it starts and then owns the steps that get past the opening checks, until
 * UseJumpWalk lands it, sets off the shockwave and hurts a hero nearby. Otherwise a step tries the
 * dash, the combination, a new leap and last the walk. AcceptsHit and BeforeHit work as a pair:
 * the first decides which hits count during a leap, charge or dash, the second which of those
 * break the dash or charge.
 */
#include "enemies/kinds/EnemyGondraFighter.h"

#include <algorithm>
#include <cmath>

#include "hero/Character.h"
#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace {
// Sets one flag of a component of the world's effects by its data name, so the trail need not be known here.
class FlagContext : public LoadContext {
public:
    // A single flag refers to no game object, so there is nothing to resolve.
    void Resolve(int, std::function<void(GameObject*)>) override {}
    [[noreturn]] void Fail(const std::string& problem) override { throw DataError(problem); }
};
}  // namespace

void EnemyGondraFighter::Trail(bool on) {
    Behaviour* trail = dopplerEffect.get();
    if (!trail) return;
    const TypeInfo* type = TypeRegistry::Get().Find(*trail);
    const FieldInfo* field = type ? type->FindField("useEffect") : nullptr;
    // Without a trail component, or one that has this field, the leap simply goes without the
    // effect.
    if (!field) return;
    FlagContext ctx;
    try {
        field->read(trail, json(on), ctx);
    } catch (const std::exception& e) {
        // A failed read is only logged, so the leap that asked for the trail carries on.
        Log::Warning(std::string("[Gondra] afterimage trail: ") + e.what());
    }
}

void EnemyGondraFighter::FixedUpdate() {
    Enemy::FixedUpdate();
    float dt = Time::deltaTime();
    jumpUseDelay -= dt;
    jumpCastDelay -= dt;
    // Done before Fighter so that a frozen enemy gets its simulated body back and does not take
    // another dash step.
    if (isFreezed && (DashRunning() || ChargeUnderWay())) DisableSpellID3();
    Fighter();
}

void EnemyGondraFighter::Fighter() {
    if (BreakStage()) return;
    Character* hero = Character::activeCharacter.get();
    if (!hero || !target) return;
    FaceToTarget();
    Vector3 h3 = hero->transform()->position(), p3 = transform()->position();
    Vector2 H{h3.x, h3.y}, P{p3.x, p3.y};
    if (useJump) {
        UseJumpWalk();
        return;
    }
    float dt = Time::deltaTime();
    // The leap cooldown also falls in the step itself: a fighting step counts it twice.
    jumpCastDelay -= dt;
    if (SwingRecovery r = RecoverFromSwing(fireDelay, animationDelay, dt); r != SwingRecovery::Ready) {
        if (r == SwingRecovery::Finished && isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    Vector3 t = target->position();
    if (isTriggered && !isFreezed) {
        float d = Vector2::Distance({t.x, t.y}, P);
        // A charge once begun runs on wherever the hero goes.
        if (ChargeOrDash(ChargeUnderWay() || (d < 6 && std::fabs(t.y - P.y) < 1 && disableDelay <= 0), dt))
            return;
        if (d <= 1.2f) TriggerSpellID1();
    } else if (!isGrounded) {
        State(EnemyAnimaStates::Idle);
    }
    if (isFreezed) {
        if (!isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    if (IdleWhenLevelWith(t.x - P.x, 0.5f)) return;
    Vector2 f = Facing();
    unsigned char n = IsNearGround(f);
    // Tested before the walk, so an enemy whose way ahead gives 2 and would stand still can leap
    // instead. The hero must be on the ground, as the landing point is taken from its position
    // now.
    if (jumpSpellEnabled && jumpCastDelay <= 0 && Vector2::Distance(H, P) < 10 && !useJump &&
        hero->grounded()) {
        StartLeap(H, P);
        return;
    }
    switch (n) {
        case 2:
            State(EnemyAnimaStates::Idle);
            PlayUnlessCurrent("Idle");
            break;
        case 1:
            Jump(f);
            break;
        case 0:
            Walk(f);
            break;
        default:
            break;
    }
}

// ---- leap ----

void EnemyGondraFighter::StartLeap(Vector2 hero, Vector2 own) {
    fallingSound = false;
    jumpCastDelay = jumpTime;
    startPoint = own;
    bestPoint = {hero.x, hero.y + 1};
    // The top lies three quarters of the way along and above both ends. From (0, 0) to a hero at
    // (8, 1), the landing point is (8, 2) and the top is (6, 4.8).
    highPoint = {own.x + 0.75f * (bestPoint.x - own.x),
                 std::max(bestPoint.y, own.y) + 0.5f * std::fabs(bestPoint.y - own.y) + 1.8f};
    // Larger than any distance a leap covers, so its first step always counts as progress.
    lastDistance = 9999;
    Trail(true);
    jumpEarthRate = 0;
    PlayShot("GroundBreak", false);
    useJump = true;
}

void EnemyGondraFighter::UseJumpWalk() {
    FaceToDirection(bestPoint);
    // A kinematic body is not pulled by gravity, which would otherwise bend the straight legs.
    if (rb) rb->SetBodyType(RigidbodyType2D::Kinematic);
    const char* clip = overlapHeight ? "Spell7" : "Spell6";
    PlayUnlessCurrent(clip);
    // overlapHeight tells the legs apart: false while rising to highPoint, true while falling to
    // bestPoint.
    Vector2 end = overlapHeight ? bestPoint : highPoint;
    Vector2 leg = end - startPoint;
    float len = leg.magnitude();
    // A leg of no length moves nothing; the next step sees no progress and ends it.
    Vector2 u = len > 0.00001f ? Vector2{leg.x / len, leg.y / len} : Vector2{0, 0};
    float legSpeed = overlapHeight ? 8.f : 6.f;
    Vector3 p = transform()->position();
    float step = legSpeed * Time::deltaTime();
    Vector2 now{p.x + u.x * step, p.y + u.y * step};
    transform()->SetPosition({now.x, now.y, p.z});
    float r = Vector2::Distance(now, end);
    if (overlapHeight && !fallingSound && r <= fallingDistance) {
        fallingSound = true;
        PlayShot("FallingBreak", false);
    }
    // A leg ends on the first step that gets no closer. Rising at 6 units a second with steps of
    // 0.02 s, an enemy 0.05 short of the end moves 0.12, is then 0.07 past it, and the leg is
    // over.
    if (r < lastDistance) {
        lastDistance = r;
        return;
    }
    if (!overlapHeight) {
        overlapHeight = true;
        // The fall is aimed from where the rise really ended, which may be slightly past
        // highPoint.
        startPoint = now;
        lastDistance = 99999;
        return;
    }
    useJump = false;
    overlapHeight = false;
    fallingSound = false;
    // Set again at landing, so the flight itself does not use up the cooldown.
    jumpCastDelay = jumpTime;
    Trail(false);
    if (rb) rb->SetBodyType(RigidbodyType2D::Dynamic);
    EarthVolume();
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    Vector3 h = hero->transform()->position();
    // Measured from the hero's present place, so one that has moved 2 units or more from the
    // landing escapes both stun and damage.
    if (Vector2::Distance({h.x, h.y}, now) < 2) {
        if (Hard()) hero->SetStun(2);
        hero->CutHealth(int(jumpDamage), true);
    }
}

void EnemyGondraFighter::JumpCheck() {
    if (!isGrounded) {
        State(EnemyAnimaStates::Spell2);
        return;
    }
    jumpCastDelay = 0;
    // Starting at 1 leaves out the ring at the very centre, which a leap draws because it starts
    // from 0.
    jumpEarthRate = 1;
    jumpUseDelay = jumpUseTime;
    stayPos = transform()->position();
    PlayShot("FallingBreak", false);
    EarthVolume();
}

// ---- the dash on a hero, and what reaches the fighter ----

void EnemyGondraFighter::DisableReaction(Character* character) {
    if (!character) return;
    if (Hard()) character->SetStunWithPush(2, {0, 1}, 10);
    // Damage is dealt on any difficulty and, unlike the combination's, is not scaled by the damage
    // buff.
    character->CutHealth(int(disableDamage), true);
}

bool EnemyGondraFighter::OnShieldReaction() { return DashRunning() || ChargeUnderWay(); }

// The leap passes strikes and stuns by; a charge shrugs off damage but a stun breaks it, and damage that
// meets the dash breaks the dash instead.
bool EnemyGondraFighter::AcceptsHit(const Hit& hit) const {
    switch (hit.type) {
        case Hit::Type::Damage:
        case Hit::Type::Punch:
            return !useJump && (DashRunning() || !ChargeUnderWay());
        case Hit::Type::Instant:
            // Unlike Damage and Punch, this type also reaches the fighter in the middle of a leap.
            return DashRunning() || !ChargeUnderWay();
        case Hit::Type::Stun:
            return !useJump && !DashRunning();
        case Hit::Type::InstaStun:
            return true;
    }
    return true;
}

void EnemyGondraFighter::BeforeHit(Hit& hit) {
    // Each test covers what AcceptsHit lets through: a stun arrives only outside a dash, so just
    // the charge is checked; an InstaStun always arrives and breaks either; damage during a charge
    // is refused, which leaves the dash.
    bool breaks = hit.Stun()                         ? ChargeUnderWay()
                  : hit.type == Hit::Type::InstaStun ? DashRunning() || ChargeUnderWay()
                                                     : DashRunning();
    if (breaks) DisableSpellID3();
}

void EnemyGondraFighter::Reflect(Fields<EnemyGondraFighter>& f) {
    f.Base<Enemy>();
    ReflectCombination(f);
    ReflectDisable(f);
    ReflectJump(f);
    f("jumpSpellEnabled", &EnemyGondraFighter::jumpSpellEnabled);
    f("useJump", &EnemyGondraFighter::useJump);
    f("overlapHeight", &EnemyGondraFighter::overlapHeight);
    f("startPoint", &EnemyGondraFighter::startPoint);
    f("highPoint", &EnemyGondraFighter::highPoint);
    f("bestPoint", &EnemyGondraFighter::bestPoint);
    f("lastDistance", &EnemyGondraFighter::lastDistance);
    f("dopplerEffect", &EnemyGondraFighter::dopplerEffect);
    f("fallingDistance", &EnemyGondraFighter::fallingDistance);
    f("fallingSound", &EnemyGondraFighter::fallingSound);
    f.Method("JumpCheck", &EnemyGondraFighter::JumpCheck);
}
REGISTER_COMPONENT(EnemyGondraFighter);
