/*
 * Runs an enemy that alternates between melee and summoning crates. FixedUpdate does the base
 * step, ends if BreakStage returns true, and otherwise picks Fighter or Summoner by usedForSummon.
 * Fighter counts summonDelay down and then hands over; Summoner starts the cast, and SummonCrates,
 * invoked later, spawns the crates and hands back. Melee strikes start in TriggerSpellID2 and land
 * in LateDamage.
 */
#include "enemies/kinds/EnemyBigCrate.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void EnemyBigCrate::FixedUpdate() {
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    if (usedForSummon)
        Summoner();
    else
        Fighter();
}

void EnemyBigCrate::Fighter() {
    // Returns before the timers, so none of them runs down while the enemy is untriggered or
    // frozen.
    if (!isTriggered || isFreezed) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    FaceToTarget();
    const float dt = Time::deltaTime();
    fireDelay -= dt;
    animationDelay -= dt;
    // While the delay lasts, the step ends here unless StandartAnims returns true, which drops the
    // rest of it. The summon countdown below waits meanwhile.
    if (animationDelay > 0) {
        if (!StandartAnims()) return;
        animationDelay = 0;
    }
    Vector3 t = target->position(), p = transform()->position();
    FaceToTarget();
    summonDelay -= dt;
    // Tested before the melee range, so a summon that is due comes ahead of a strike. Clearing
    // firstCast lets Summoner begin its cast on the next step that reaches it.
    if (summonDelay <= 0) {
        usedForSummon = true;
        firstCast = false;
        summonDelay = summonTime;
        return;
    }
    // In range but with fireDelay still running, the enemy goes on to the movement code below.
    if (Vector3::Distance(t, p) <= 2 && fireDelay <= 0) {
        TriggerSpellID2();
        return;
    }
    if (IdleWhenLevelWith(t.x - p.x, 1)) return;
    StepToward(facedRight ? Vector2{-1, 0} : Vector2{1, 0}, true);
}

void EnemyBigCrate::Summoner() {
    // Summoner is called again on later steps until the crates appear; this flag keeps the cast to
    // a single Invoke.
    if (firstCast) return;
    if (magicCircle) {
        magicCircle->gameObject()->SetActive(true);
        magicCircle->Play("Rise", 0, 0);
    }
    firstCast = true;
    State(EnemyAnimaStates::Spell2);
    Invoke("SummonCrates", timeToSummon);
}

void EnemyBigCrate::SummonCrates() {
    // Spawners stand one unit apart, starting at the enemy's own x: with cratesCount 3 and x 5
    // they appear at 5, 6 and 7, each half a unit below it.
    Vector3 p = transform()->position();
    if (cratesSpawnerPreff)
        for (int i = 0; i < cratesCount; ++i)
            Instantiate(cratesSpawnerPreff, {p.x + float(i), p.y - 0.5f, p.z});
    // Back to fighting; the next summon comes a full countdown of fighting later.
    if (magicCircle) magicCircle->Play("Down", 0, 0);
    // Without this FixedUpdate would keep choosing Summoner and, with firstCast cleared, start
    // another cast at once.
    usedForSummon = false;
    firstCast = false;
    summonDelay = summonTime;
    State(EnemyAnimaStates::Idle);
}

void EnemyBigCrate::TriggerSpellID2() {
    // LateDamage passes the same "Spell01", so a change of the name has to be made in both places.
    SwingMelee(fireDelay, animationDelay, fireRate, animationRate, "Spell01", strikeDelay);
}

void EnemyBigCrate::LateDamage() { LandMeleeStrike("Spell01", fireDamage); }

void EnemyBigCrate::Reflect(Fields<EnemyBigCrate>& f) {
    f.Base<Enemy>();
    f("fireDamage", &EnemyBigCrate::fireDamage);
    f("fireRate", &EnemyBigCrate::fireRate);
    f("fireDelay", &EnemyBigCrate::fireDelay);
    f("animationRate", &EnemyBigCrate::animationRate);
    f("animationDelay", &EnemyBigCrate::animationDelay);
    f("strikeDelay", &EnemyBigCrate::strikeDelay);
    f("magicCircle", &EnemyBigCrate::magicCircle);
    f("cratesSpawnerPreff", &EnemyBigCrate::cratesSpawnerPreff);
    f("cratesCount", &EnemyBigCrate::cratesCount);
    f("timeToSummon", &EnemyBigCrate::timeToSummon);
    f("summonTime", &EnemyBigCrate::summonTime);
    f.State("summonDelay", &EnemyBigCrate::summonDelay);
    f("usedForSummon", &EnemyBigCrate::usedForSummon);
    f.State("firstCast", &EnemyBigCrate::firstCast);
    // These names are reached as strings, as in the Invoke of SummonCrates, so renaming a method
    // means changing its string too.
    f.Method("TriggerSpellID2", &EnemyBigCrate::TriggerSpellID2);
    f.Method("LateDamage", &EnemyBigCrate::LateDamage);
    f.Method("SummonCrates", &EnemyBigCrate::SummonCrates);
}
REGISTER_COMPONENT(EnemyBigCrate);
