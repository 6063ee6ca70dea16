/*
 * Runs a slow melee enemy that switches between a walking fight and a raised shield. FixedUpdate
 * picks the mode from shieldActive, and that flag is set from the damage path: BeforeHit raises
 * the shield or absorbs the blow, then AfterHit drops the shield when a strike got past it. The
 * heavy blow and the shield's appearance are delayed calls, started with Invoke and registered by
 * name in Reflect. Directions come from Facing(), where facedRight true means -x.
 */
#include "enemies/kinds/EnemyGondraTank.h"

#include <cmath>

#include "hero/CharHandler.h"
#include "hero/Hero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace {
// The level's running difficulty; a scene without a level set-up plays the player's choice.
bool Hard() {
    if (CharHandler* handler = CharHandler::charHandler.get())
        return handler->currentDif == CharChoice::Difficult::HARD;
    return CharChoice::GetDifficult() == CharChoice::Difficult::HARD;
}
}  // namespace

void EnemyGondraTank::FixedUpdate() {
    Enemy::FixedUpdate();
    if (shieldActive)
        Shield();
    else
        Fighter();
}

void EnemyGondraTank::HealthBarUpkeep() {
    // The bar is made only once health has left its maximum, so an unhurt tank has none. Once made
    // it stays, also if health returns to full.
    if (health != maxHealth && !healthBar) {
        healthBar = EnemyHealthBar::Make();
        if (healthBar) healthBar->AttachTo(this);
    }
    if (!healthBar) return;
    healthBar->Health(float(maxHealth), float(health));
    Vector3 p = transform()->position();
    healthBar->SetPosition({p.x + healthBarOffset.x, p.y + healthBarOffset.y});
}

// The raised shield runs on its own clock, also while the game is paused or the hero locked.
void EnemyGondraTank::Shield() {
    HealthBarUpkeep();
    // shieldTime is loaded by TriggerSpellID2, so with the default of 5 the shield lasts about 5 s
    // unless a strike from behind ends it first.
    shieldTime -= Time::deltaTime();
    if (shieldTime > 0)
        State(EnemyAnimaStates::Spell5);
    else
        ShieldBreak();
}

void EnemyGondraTank::Fighter() {
    Character* hero = Hero::Active();
    if (!hero || Hero::IsLocked(hero) || BreakStage()) return;
    float dt = Time::deltaTime();
    // Resting, the value swings between 0 and one step below it. BeforeHit tests for <= 0, so both
    // count as ready.
    if (shieldDelay < 0)
        shieldDelay = 0;
    else
        shieldDelay -= dt;
    FaceToTarget();
    // Recovery after a blow has two parts that run one after the other: animationDelay holds the
    // tank still, then specialDelay counts while it may walk. With the defaults of 0.4 each, the
    // next blow comes after about 0.8 s. If StandartAnims() is true the hold is dropped and
    // specialDelay starts counting at once.
    if (specialDelay > 0) {
        if (StandartAnims()) {
            animationDelay = 0;
            specialDelay -= dt;
        } else if (animationDelay > 0) {
            animationDelay -= dt;
            if (animationDelay > 0) return;
            // The step that ends the hold still returns, so walking resumes on the following step.
            animationDelay = 0;
            if (isGrounded) State(EnemyAnimaStates::Idle);
            return;
        } else {
            specialDelay -= dt;
        }
    }
    Vector3 h = Hero::TransformOf(hero)->position(), p = transform()->position();
    if (!isTriggered || isFreezed) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        if (isFreezed) return;
    } else if (Vector2::Distance({h.x, h.y}, {p.x, p.y}) <= 1.2f) {
        if (specialDelay <= 0)
            TriggerSpellID5();
        else if (isGrounded)
            State(EnemyAnimaStates::Idle);
    }
    // The heavy hit does not hold the tank: it still closes in during the step that started it.
    if (std::fabs(h.x - p.x) <= 0.5f) {
        // Only the horizontal gap counts here: a hero 0.3 to the side but high above also stops
        // the tank, which keeps it from stepping back and forth across his x. The blow's 1.2 reach
        // is wider than this 0.5, so a blow can start while the tank is still closing in.
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    StepToward(Facing());
}

// Starts the heavy blow. The guard on specialDelay means a call during recovery sets the pose but
// neither schedules a second LateDamage nor restarts the timers.
void EnemyGondraTank::TriggerSpellID5() {
    State(EnemyAnimaStates::Spell4);
    if (specialDelay > 0) return;
    State(EnemyAnimaStates::Spell4);
    SetAnimation("Spell4");
    Invoke("LateDamage", 0.4f);
    specialDelay = specialRate;
    animationDelay = animationRate;
}

void EnemyGondraTank::LateDamage() {
    // The blow lands 0.4 s after it began, and only if its animation is still playing; anything
    // that replaced it in between cancels the damage.
    if (!IsAnimation("Spell4")) return;
    Character* hero = Hero::Active();
    Vector3 p = transform()->position();
    Vector2 f = Facing();
    // The strike is a circle of radius 1 centred 2/3 in front. For a tank at x 5 facing left the
    // centre is about 4.33, so on its own height a hero at 3.4 is hit (0.93 away) and one at 5.5,
    // behind it, is missed (1.17 away).
    Vector2 point{p.x + f.x * 2.f / 3.f, p.y + f.y * 2.f / 3.f};
    if (hero) {
        Vector3 h = Hero::TransformOf(hero)->position();
        if (Vector2::Distance({h.x, h.y}, point) <= 1) {
            // The buffed damage is cut to a whole number: 10 with a factor of 1.25 gives 12.
            Hero::CutHealth(hero, int(specialDamage * GetBuffValue(EnemyBuffs::Damage)), true);
            if (Hard()) Hero::SetStun(hero, specialStun);
            PlayShot("Spell1", true);
            State(EnemyAnimaStates::Idle);
            return;
        }
    }
    PlayShot("Miss", false);
    State(EnemyAnimaStates::Idle);
}

// Raises the shield on the side the tank faces now. The object is placed and mirrored only here,
// and LateShield shows it 0.2 s later, but blocking starts at once because it depends on
// shieldActive alone. Without a shieldObj the blocking still works.
void EnemyGondraTank::TriggerSpellID2() {
    Vector2 d = Facing();
    if (shieldObj) {
        Vector3 p = transform()->position();
        shieldObj->transform()->SetPosition({p.x + 0.5f * d.x, p.y + 0.5f * d.y, p.z});
        shieldObj->transform()->SetLocalScale({d.x, 1, 1});
    }
    Invoke("LateShield", 0.2f);
    shieldActive = true;
    // Loading the recharge already now matters: with shieldDelay above 0, further hits on the
    // raised shield reach the shieldActive branch of BeforeHit instead of raising it again and
    // renewing shieldTime. Shield() does not count it down.
    shieldDelay = shieldFullDelay;
    shieldTime = shieldFullTime;
    State(EnemyAnimaStates::Spell5);
}

// Shows the shield and plays its animation from the start. It serves both the raising and each
// blocked hit, where the replay is the visible reaction.
void EnemyGondraTank::LateShield() {
    if (!shieldObj) return;
    shieldObj->gameObject()->SetActive(true);
    shieldObj->Play("Shield", 0, 0);
}

void EnemyGondraTank::ShieldBreak() {
    shieldActive = false;
    // The recharge starts over from here, so the default 20 s count from the shield's fall, not
    // from its rise.
    shieldDelay = shieldFullDelay;
    shieldTime = 0;
    if (shieldObj) shieldObj->gameObject()->SetActive(false);
}

// Strikes need an active hero, since BeforeHit compares his position with the tank's. Stuns are
// taken while the tank lives, as BeforeHit turns them into strikes.
bool EnemyGondraTank::AcceptsHit(const Hit& hit) const {
    if (hit.Stun()) return !isDead;
    return !hit.Strike() || Hero::Active();
}

// A stun never holds the tank: it meets it as a strike of nothing, and a named push still moves it.
void EnemyGondraTank::BeforeHit(Hit& hit) {
    // This has to come before the Strike() test, so that a converted stun goes through the same
    // shield rules as a blow.
    if (hit.Stun()) {
        hit.type = Hit::Type::Damage;
        hit.count = 0;
    }
    if (!hit.Strike()) return;
    Character* hero = Hero::Active();
    if (!hero) {
        hit.absorbed = true;
    } else if (shieldDelay <= 0 && stunTime <= 0) {
        // The hit that raises the shield is itself absorbed, from whichever side it came.
        TriggerSpellID2();
        hit.absorbed = true;
    } else if (shieldActive) {
        // The shield faces where the tank faced when it rose; a hero at the same x is in front of a tank
        // facing left and behind one facing right.
        float hx = Hero::TransformOf(hero)->position().x, x = transform()->position().x;
        bool inFront = facedRight ? hx <= x : hx > x;
        // A strike from behind is left unabsorbed, and AfterHit takes that as the sign to break
        // the shield.
        if (inFront) {
            Invoke("LateShield", 0.2f);
            hit.absorbed = true;
        }
    }
}

void EnemyGondraTank::AfterHit(const Hit& hit) {
    if (!hit.Strike()) return;
    if (Hero::Active()) {
        if (!hit.absorbed && shieldActive) ShieldBreak();  // struck from behind
        HealthBarUpkeep();
    }
    // The push is applied to absorbed hits as well; only a hit without a force, a dead tank or a
    // lacking body skips it.
    if (!hit.force || isDead || !rb) return;
    Vector3 p = transform()->position();
    Vector2 away{p.x - hit.from.x, p.y - hit.from.y};
    float len = away.magnitude();
    // A hit from the tank's own position has no direction, so it gives no push instead of dividing
    // by zero. Otherwise an offset of (3, 4) has length 5 and becomes (0.6, 0.8).
    Vector2 dir = len < 0.00001f ? Vector2{0, 0} : Vector2{away.x / len, away.y / len};
    rb->AddForce({dir.x * *hit.force, dir.y * *hit.force}, ForceMode2D::Impulse);
}

void EnemyGondraTank::Reflect(Fields<EnemyGondraTank>& f) {
    f.Base<Enemy>();
    f("specialDamage", &EnemyGondraTank::specialDamage);
    f("specialStun", &EnemyGondraTank::specialStun);
    f("specialRate", &EnemyGondraTank::specialRate);
    f("specialDelay", &EnemyGondraTank::specialDelay);
    f("animationRate", &EnemyGondraTank::animationRate);
    f("animationDelay", &EnemyGondraTank::animationDelay);
    f("shieldObj", &EnemyGondraTank::shieldObj);
    f("shieldFullTime", &EnemyGondraTank::shieldFullTime);
    f("shieldFullDelay", &EnemyGondraTank::shieldFullDelay);
    f("shieldDelay", &EnemyGondraTank::shieldDelay);
    f("shieldTime", &EnemyGondraTank::shieldTime);
    f("shieldActive", &EnemyGondraTank::shieldActive);
    // The names given to Invoke in this class, LateDamage and LateShield, are registered here;
    // rename both places together.
    f.Method("TriggerSpellID5", &EnemyGondraTank::TriggerSpellID5);
    f.Method("LateDamage", &EnemyGondraTank::LateDamage);
    f.Method("TriggerSpellID2", &EnemyGondraTank::TriggerSpellID2);
    f.Method("LateShield", &EnemyGondraTank::LateShield);
    f.Method("ShieldBreak", &EnemyGondraTank::ShieldBreak);
}
REGISTER_COMPONENT(EnemyGondraTank);
