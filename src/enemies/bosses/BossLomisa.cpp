/*
 * Drives the boss by timers: UpdateSpell stops at the first gate that holds her, such as a pause,
 * a speech or an aura switch, and otherwise follows the hero, refills the birds and runs one aura.
 * SwitchAura clears the leaving aura's state and starts a delay; SwitchingAura moves auraID on
 * when it ends. auraTime is the clock shared by the resistance and both drains, so the drain
 * counters must be reset along with it. Hits pass through BeforeHit and AfterHit, which cut them,
 * count them toward a knock-back and latch the hard stage.
 */
#include "enemies/bosses/BossLomisa.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "enemies/bosses/LomisaBlast.h"
#include "enemies/bosses/LomisaDamageTrigger.h"
#include "enemies/bosses/LomisaNumbers.h"
#include "enemies/bosses/LomisaRootAttack.h"
#include "enemies/bosses/LomisaUstrelBird.h"
#include "hero/Character.h"
#include "level/LevelHolds.h"
#include "level/LevelSignals.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "services/common/SmartMath.h"
#include "services/persistence/GameHelper1.h"

namespace {
// Halves to even, as every rounding of her timers.
double Rhe(double v) { return std::nearbyint(v); }

bool Within(Vector3 a, Vector3 b, float range) { return Vector2{a.x - b.x, a.y - b.y}.magnitude() <= range; }
}  // namespace

bool BossLomisa::HardStage() {
    // Exactly 50 does not latch. The call both reads and updates the flag, so callers need no
    // separate check of her health.
    if (SmartMath::Percent(float(maxHealth), float(health)) < 50) overlapStage = true;
    return overlapStage;
}

std::vector<Vector2> BossLomisa::GetBirdPoints() const {
    std::vector<Vector2> out;
    // Reads the latch directly because a const method cannot call HardStage. Empty references are
    // skipped, so the route can come out empty, and RefillBirds then makes no birds.
    for (const Ref<Transform>& t : overlapStage ? birdPointsStage2 : birdPointsStage1)
        if (t) out.push_back({t->position().x, t->position().y});
    return out;
}

float BossLomisa::Resistance(float time, float h) const {
    // The resistance grows in steps, not smoothly. With a range of 5 and both factors 1, a time of
    // 12 gives 2.4, rounded to 2, so 10 percent; a time of 13 gives 2.6, rounded to 3, so 15
    // percent, or 30 with a hard factor of 2.
    double n = Rhe(time / resistanceRange);
    // The cap of 100 keeps Resisted from turning a hit into a negative count.
    return std::min(h * float(Rhe(resistanceRange * float(n))) * resistanceMultiply, 100.f);
}

int BossLomisa::Resisted(int count, float r) {
    // A hit of 20 at 30 percent loses 6 and leaves 14.
    float cut = float(count) * r * 0.01f;
    return int(Rhe(double(float(count) - cut)));
}

void BossLomisa::UpdateSpell() {
    if (isDead || HoldWhilePaused()) return;
    Character* hero = Character::activeCharacter.get();
    float dt = Time::deltaTime();
    if (Time::frameCount() % 5 == 0) ProbeGround();
    if (!isBossLoaded) LoadOnce();
    speechTime -= dt;
    // A speech stops everything below, including the aura clock and the switch delay; only the
    // ground probe, the one-time load and the speech timer itself go on.
    if (speechTime > 0) return;
    if (!hero) return;
    if (!LomisaNumbers::lomisaNumbers && lomisaNumbersPreff)
        if (GameObject* n = Instantiate(lomisaNumbersPreff, hero->transform()))
            n->transform()->SetLocalPosition({0, 0, 0});
    // Returning before FollowHero keeps auraTime at the zero set by SwitchAura, so the next aura
    // starts its clock from the beginning.
    if (SwitchingAura(dt)) return;
    FollowHero(hero, dt);
    RefillBirds();
    RunAura();
}

// The inventory and the pause hold her animation with her.
bool BossLomisa::HoldWhilePaused() {
    bool held = LevelHolds::PausedOrBag();
    // The speed is written on each call, so it returns to 1 by itself after the hold. pauseAction
    // alone stops her actions but leaves the animation running.
    if (anim) anim->speed = held ? 0.f : 1.f;
    return held || pauseAction;
}

void BossLomisa::ProbeGround() {
    Vector3 p = transform()->position();
    // The circle reaches from 0.1 to 1.1 below her position. A miss changes nothing here: this
    // probe only ever raises isGrounded.
    if (Physics2D::OverlapCircle({p.x, p.y - 0.6f}, 0.5f, LayerMask::GetMask({"Default"}))) isGrounded = true;
}

// Made once far off screen, so its first real use does not stall the fight.
void BossLomisa::LoadOnce() {
    // Set before the prefab is tested, so a missing blastPreff is not tried again on later steps.
    isBossLoaded = true;
    if (blastPreff) Instantiate(blastPreff, Vector3{9000, 9000, 0});
}

// While the switch delay runs she holds the casting pose; the first step after it wears the next aura.
bool BossLomisa::SwitchingAura(float dt) {
    delayToSwitchAura -= dt;
    if (delayToSwitchAura > 0) {
        State(EnemyAnimaStates::Spell2);
        PlayUnlessCurrent("Spell02");
        return true;
    }
    // The flag lets this block run once per switch, although the delay stays at or below zero from
    // then on. It is false by default, so with default fields the first step to get here also
    // advances the aura.
    if (!auraSwitched) {
        auraSwitched = true;
        if (magicCircle) magicCircle->SetActive(false);
        auraID += 1;
        // The order is 0, 1, 2 and back to 0.
        if (auraID >= 3) auraID = 0;
        State(EnemyAnimaStates::Idle);
        PlayUnlessCurrent("Idle");
    }
    return false;
}

void BossLomisa::FollowHero(Character* hero, float dt) {
    // FaceToTarget comes before the regular refresh of target below, so the first step needs one
    // set here.
    if (!target) target = hero->transform();
    FaceToTarget();
    if (GameHelper1::developerSwitch && Input::GetMouseButtonUp(2)) TakeDamage(10);
    // The only place where the aura clock advances, so pauses, speeches and switches do not count
    // toward resistance or drains.
    auraTime += dt;
    target = hero->transform();
    bossLomisa = this;
    takeDamageTick = 0;
}

// Every empty bird slot gets a fresh bird on the route.
void BossLomisa::RefillBirds() {
    std::vector<Vector2> route = GetBirdPoints();
    for (Ref<LomisaUstrelBird>& slot : birds) {
        if (slot || !birdPreff || route.empty()) continue;
        Vector3 at = ustrelSpawnPoint ? ustrelSpawnPoint->position() : transform()->position();
        GameObject* made = Instantiate(birdPreff, at);
        LomisaUstrelBird* bird = made ? made->GetComponent<LomisaUstrelBird>() : nullptr;
        if (!bird) continue;
        bird->points = route;
        // The bound is held at 1 or more, so a route of one point still gives a non-empty range;
        // five points give a bound of 4.
        bird->currentPoint = Random::Range(0, std::max(int(route.size()) - 1, 1));
        bird->timeSlowBirds = 0.1f;
        slot = bird;
    }
}

void BossLomisa::RunAura() {
    if (auraID < 0 || auraID > 2) return;
    size_t id = size_t(auraID);
    // The effects are touched only while the wanted one is inactive, so a settled aura costs one
    // test per step. If its slot is empty, the others stay as they are.
    if (id < auraEffects.size() && auraEffects[id] && !auraEffects[id]->activeSelf())
        for (size_t i = 0; i < auraEffects.size() && i < 3; ++i)
            if (auraEffects[i]) auraEffects[i]->SetActive(i == id);
    if (auraID == 0) Aura01();
    if (auraID == 1) Aura02();
    if (auraID == 2) Aura03();
}

void BossLomisa::SwitchAura() {
    // A second request during the delay is dropped; otherwise it would restart the wait and clear
    // the same aura again.
    if (delayToSwitchAura > 0) return;
    auraSwitched = false;
    auraTime = 0;
    delayToSwitchAura = timeToSwitchAura;
    if (magicCircle) magicCircle->SetActive(true);
    PlayShot("SStage", false);
    // auraID still names the leaving aura here, because SwitchingAura advances it only after the
    // delay.
    ExitAura(auraID);
}

void BossLomisa::ExitAura(int id) {
    if (id == 0) ExitAura01();
    if (id == 1) ExitAura02();
    if (id == 2) ExitAura03();
}

// A zero delay makes the first step of the next stone-hands aura strike at once.
void BossLomisa::ExitAura01() { delayToHandAttack = 0; }

// Must go back to zero with auraTime: a counter left at 6 would block the drain until the new
// clock reached step 7.
void BossLomisa::ExitAura02() { damageCounter = 0; }

void BossLomisa::ExitAura03() {
    // Together with the zero delay below, this makes the next hard blue aura give its warning and
    // its blast in the same first step.
    speechBlast = false;
    energyBurnCounter = 0;
    delayToBlast = 0;
}

void BossLomisa::CreateHand(float x) {
    if (!stoneHandPreff) return;
    GameObject* hand = Instantiate(stoneHandPreff, Vector3{x, minHandY, 0});
    if (LomisaDamageTrigger* t = hand ? hand->GetComponentInChildren<LomisaDamageTrigger>(true) : nullptr)
        t->damage = stoneHandDamage;
}

void BossLomisa::Aura01() {
    delayToHandAttack -= Time::deltaTime();
    if (delayToHandAttack >= 0) return;
    // Restarted before the hero is looked up, so a strike that finds no hero still waits the full
    // interval.
    delayToHandAttack = timeToHandAttack;
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    CreateHand(hero->transform()->position().x);
    PlayShot("StoneHand", true);
    if (HardStage()) StartCoroutine(PushStoneHand());
}

Routine BossLomisa::PushStoneHand() {
    co_await WaitForSeconds(timeToSecondHand);
    // Looked up again after the wait, since the hero may be gone or may have moved and turned. At
    // x 4 with a distance of 2.5, the hand rises at 6.5 if he faces right and at 1.5 if he faces
    // left.
    Character* hero = Character::activeCharacter.get();
    if (!hero) co_return;
    PlayShot("StoneHand", true);
    float s = hero->facedRight() ? 1.f : -1.f;
    CreateHand(hero->transform()->position().x + s * stoneHandDistance);
}

GameObject* BossLomisa::Attach(const Template& effect) {
    Character* hero = Character::activeCharacter.get();
    if (!effect || !hero) return nullptr;
    // Made as a child of the hero and centred on him, so the effect moves with him.
    GameObject* e = Instantiate(effect, hero->transform());
    if (e) e->transform()->SetLocalPosition({0, 0, 0});
    return e;
}

void BossLomisa::Aura02() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    // With a damageRange of 5 the step becomes 1 just after 2.5 seconds, as 0.5 rounds to 0, and 2
    // at 7.5 seconds, as 1.5 rounds to 2.
    int d = int(Rhe(auraTime / damageRange));
    // Each step is paid once. If the clock jumps over several steps, only the latest is charged.
    if (d <= damageCounter) return;
    damageCounter = d;
    float h = 1;
    if (HardStage()) {
        hero->SetSilence(silenceTime);
        h = damageHardRate;
    }
    // The drain grows with the step: 5, 10, 15 at a range of 5 and a multiplier of 1, and twice
    // that with a hard rate of 2. The conversion to int drops any fraction.
    hero->CutHealth(int((h * damageMultiply) * float(Rhe(damageRange * float(d)))), true);
    Attach(damageEffect);
    PlayShot("BlackAura", true);
}

void BossLomisa::Aura03() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    Vector3 h = hero->transform()->position();
    // The hard stage replaces the energy drain and the life crates with blasts and roots; this
    // branch returns before reaching them.
    if (HardStage()) {
        delayToBlast -= Time::deltaTime();
        // RootInvoke clears speechBlast after its first wait. With the default times the delay is
        // then about 2, already under 3.5, so the next warning comes at once, roughly 2 seconds
        // before its blast.
        if (delayToBlast < delayToSpeechBlast && !speechBlast) {
            CreateSpeech();
            speechBlast = true;
            PlayShot("Blast", true);
            ThrowCrates();
        }
        if (delayToBlast > 0) return;
        PlayShot("BlastStart", true);
        delayToBlast = timeToBlast;
        rootAttack = StartCoroutine(RootInvoke(timeToRootAfterBlast));
        Invoke("ThrowCrates", 3.5f);
        for (const Ref<LomisaUstrelBird>& bird : birds)
            if (bird) bird->timeSlowBirds = timeSlowBirds;
        // The row has twice blastSteps columns and reaches one further to the left: with 10 steps
        // and a range of 1 it runs from 10 left of the hero to 9 right of him.
        for (int i = -blastSteps; i < blastSteps; ++i) {
            if (!blastPreff) break;
            GameObject* made = Instantiate(blastPreff, Vector3{h.x + blastRange * float(i), maxBlastY, 0});
            if (LomisaBlast* b = made ? made->GetComponent<LomisaBlast>() : nullptr) {
                b->damage = blastDamage;
                b->blastCount = float(blastCount);
            }
        }
        return;
    }
    int e = int(Rhe(auraTime / energyBurnRange));
    if (e > energyBurnCounter) {
        energyBurnCounter = e;
        // The whole product is rounded, unlike the health drain: a range of 5 and a multiplier of
        // 0.5 burn 2 at step 1, as 2.5 rounds to 2, and 5 at step 2.
        hero->CutEnergy(int(Rhe(energyBurnRange * float(e) * energyBurnMultiply)));
        Attach(energyBurnEffect);
        PlayShot("BlueAura", true);
    }
    // Only the first empty slot is filled per step, so several missing crates come back over
    // several steps.
    for (Ref<Enemy>& slot : lifeCrates) {
        if (slot) continue;
        if (!lifeCrate) break;
        GameObject* made =
            Instantiate(lifeCrate, Vector3{h.x + float(Random::Range(-5, 5)), maxBlastY - 1, 0});
        slot = made ? made->GetComponent<Enemy>() : nullptr;
        break;
    }
}

void BossLomisa::ThrowCrates() {
    Character* hero = Character::activeCharacter.get();
    // Checked here because the delayed call from Aura03 may arrive when the hero is already gone.
    if (!hero || !cratePreff) return;
    float x = hero->transform()->position().x;
    for (int i = 0; i < cratesCount; ++i)
        Instantiate(cratePreff,
                    Vector3{x + Random::Range(-cratesFallXRandom, cratesFallXRandom), maxBlastY - 4, 0});
}

void BossLomisa::CreateSpeech() {
    // An empty list has nothing to say.
    if (lomisaSpeechList.empty()) return;
    size_t n = lomisaSpeechList.size();
    // A single speech is taken directly, which avoids asking for a random number in an empty
    // range.
    size_t i = n < 2 ? 0 : size_t(Random::Range(0, int(n) - 1));
    LevelSignals::dialogsOpened({lomisaSpeechList[i]});
}

Routine BossLomisa::RootInvoke(float time) {
    co_await WaitForSeconds(time);
    // She may have died during the wait. This is checked once, before the first root.
    if (isDead) co_return;
    speechBlast = false;
    for (int i = 0; i < rootSteps; ++i) {
        PlayShot("Roots", true);
        if (rootPreff) {
            // The roots start 2 to her left and move further left: from x 20 with a range of 1
            // they rise at 18, 17, 16 and so on, one per rootPerRootDelay.
            Vector3 at{transform()->position().x - rootRange * float(i) - 2, minRootY, 0};
            GameObject* made = Instantiate(rootPreff, at);
            if (LomisaRootAttack* root = made ? made->GetComponent<LomisaRootAttack>() : nullptr)
                root->SetDamage(rootDamage);
        }
        co_await WaitForSeconds(rootPerRootDelay);
    }
}

// A spell hit is cut by the stone-hands resistance and counts toward a knock-back only near the hero; a
// melee hit counts always, and outside close fight it only drains the hero instead.
void BossLomisa::BeforeHit(Hit& hit) {
    if (hit.type == Hit::Type::Punch) {
        if (!closeFightDamage) {
            if (Character* hero = Character::activeCharacter.get()) hero->CutEnergy(5);
            hit.absorbed = true;
            return;
        }
        // Melee damage is counted in full, since the stone-hands resistance below applies to
        // spells only.
        accumDamage += hit.count;
        if (accumDamage >= damageToKnocback) Knocback();
        return;
    }
    // A reference into the hit, so the cut below changes the hit itself and not a local copy.
    int& count = hit.count;
    Log::Info("Income damage: " + std::to_string(count));
    if (auraID == 0) count = Resisted(count, Resistance(auraTime, HardStage() ? resistanceHardRate : 1.f));
    Log::Info("Cleanup damage: " + std::to_string(count));
    Character* hero = Character::activeCharacter.get();
    if (hero && Within(transform()->position(), hero->transform()->position(), rangeToKnocback)) {
        // Counts what is left after the resistance, so a strong stone-hands aura also slows the
        // build-up to a knock-back.
        accumDamage += count;
        if (accumDamage >= damageToKnocback) Knocback();
    }
}

void BossLomisa::AfterHit(const Hit& hit) {
    // Checked after the hit so that the latch sees the lowered health at once, even if no aura
    // asks for it before she recovers.
    if (!hit.absorbed) HardStage();
}

void BossLomisa::Knocback() {
    // This timer holds UpdateSpell, so her auras stand still while she speaks.
    speechTime = knocbackSpeechTime;
    LevelSignals::dialogsOpened({knocbackSpeech});
    if (knocEffect) Instantiate(knocEffect, Vector3{transform()->position().x + 10, 0, 0});
    // Any surplus is dropped: reaching 40 against a limit of 25 starts again from 0, not from 15.
    accumDamage = 0;
}

void BossLomisa::Die() {
    // Clears the blasts before the base class handles the death, so none is left to fall on the
    // hero afterwards.
    for (LomisaBlast* b : FindObjectsOfType<LomisaBlast>()) Destroy(b->gameObject());
    EnemyBoss::Die();
}

void BossLomisa::ShotLayer() { gameObject()->SetLayer(0); }

void BossLomisa::NonShotLayer() { gameObject()->SetLayer(2); }

void BossLomisa::Reflect(Fields<BossLomisa>& f) {
    f.Base<EnemyBoss>();
    f("resistanceMultiply", &BossLomisa::resistanceMultiply);
    f("resistanceHardRate", &BossLomisa::resistanceHardRate);
    f("resistanceRange", &BossLomisa::resistanceRange);
    f("stoneHandDamage", &BossLomisa::stoneHandDamage);
    f("timeToSecondHand", &BossLomisa::timeToSecondHand);
    f("timeToHandAttack", &BossLomisa::timeToHandAttack);
    f("delayToHandAttack", &BossLomisa::delayToHandAttack);
    f("stoneHandDistance", &BossLomisa::stoneHandDistance);
    f("stoneHandPreff", &BossLomisa::stoneHandPreff);
    f("minHandY", &BossLomisa::minHandY);
    f("damageEffect", &BossLomisa::damageEffect);
    f("damageMultiply", &BossLomisa::damageMultiply);
    f("silenceTime", &BossLomisa::silenceTime);
    f("damageRange", &BossLomisa::damageRange);
    f("damageHardRate", &BossLomisa::damageHardRate);
    f("damageCounter", &BossLomisa::damageCounter);
    f("lifeCrates", &BossLomisa::lifeCrates);
    f("lifeCrate", &BossLomisa::lifeCrate);
    f("energyBurnMultiply", &BossLomisa::energyBurnMultiply);
    f("energyBurnRange", &BossLomisa::energyBurnRange);
    f("energyBurnCounter", &BossLomisa::energyBurnCounter);
    f("energyBurnEffect", &BossLomisa::energyBurnEffect);
    f("blastPreff", &BossLomisa::blastPreff);
    f("maxBlastY", &BossLomisa::maxBlastY);
    f("blastRange", &BossLomisa::blastRange);
    f("blastSteps", &BossLomisa::blastSteps);
    f("blastDamage", &BossLomisa::blastDamage);
    f("blastCount", &BossLomisa::blastCount);
    f("timeSlowBirds", &BossLomisa::timeSlowBirds);
    f("delayToSpeechBlast", &BossLomisa::delayToSpeechBlast);
    f("timeToBlast", &BossLomisa::timeToBlast);
    f("delayToBlast", &BossLomisa::delayToBlast);
    f("speechBlast", &BossLomisa::speechBlast);
    f("cratePreff", &BossLomisa::cratePreff);
    f("cratesCount", &BossLomisa::cratesCount);
    f("cratesFallXRandom", &BossLomisa::cratesFallXRandom);
    f("timeToRootAfterBlast", &BossLomisa::timeToRootAfterBlast);
    f("rootPreff", &BossLomisa::rootPreff);
    f("minRootY", &BossLomisa::minRootY);
    f("rootRange", &BossLomisa::rootRange);
    f("rootSteps", &BossLomisa::rootSteps);
    f("rootImpulse", &BossLomisa::rootImpulse);
    f("rootDamage", &BossLomisa::rootDamage);
    f("rootPerRootDelay", &BossLomisa::rootPerRootDelay);
    f("speechTime", &BossLomisa::speechTime);
    f("timeToSwitchAura", &BossLomisa::timeToSwitchAura);
    f("delayToSwitchAura", &BossLomisa::delayToSwitchAura);
    f("magicCircle", &BossLomisa::magicCircle);
    f("birds", &BossLomisa::birds);
    f("birdPreff", &BossLomisa::birdPreff);
    f("ustrelSpawnPoint", &BossLomisa::ustrelSpawnPoint);
    f("lomisaNumbersPreff", &BossLomisa::lomisaNumbersPreff);
    f("birdPointsStage1", &BossLomisa::birdPointsStage1);
    f("birdPointsStage2", &BossLomisa::birdPointsStage2);
    f("auraEffects", &BossLomisa::auraEffects);
    f("knocEffect", &BossLomisa::knocEffect);
    f("rangeToKnocback", &BossLomisa::rangeToKnocback);
    f("damageToKnocback", &BossLomisa::damageToKnocback);
    f("accumDamage", &BossLomisa::accumDamage);
    f("knocbackSpeech", &BossLomisa::knocbackSpeech);
    f("knocbackSpeechTime", &BossLomisa::knocbackSpeechTime);
    // Belongs with damageCounter and energyBurnCounter, which hold the last step paid for this
    // clock; changing one alone repeats or skips drains.
    f("auraTime", &BossLomisa::auraTime);
    f("auraID", &BossLomisa::auraID);
    f("closeFightDamage", &BossLomisa::closeFightDamage);
    f("overlapStage", &BossLomisa::overlapStage);
    f("birdsDead", &BossLomisa::birdsDead);
    f("lomisaSpeechList", &BossLomisa::lomisaSpeechList);
    f("auraSwitched", &BossLomisa::auraSwitched);
    f("isBossLoaded", &BossLomisa::isBossLoaded);
    // Aura03 starts this method through Invoke by name, so the two strings must stay the same.
    f.Method("ThrowCrates", &BossLomisa::ThrowCrates);
    f.Method("CreateSpeech", &BossLomisa::CreateSpeech);
    f.Method("SwitchAura", &BossLomisa::SwitchAura);
    f.Method("ExitAura01", &BossLomisa::ExitAura01);
    f.Method("ExitAura02", &BossLomisa::ExitAura02);
    f.Method("ExitAura03", &BossLomisa::ExitAura03);
}
REGISTER_COMPONENT(BossLomisa);
