/*
 * Drives a boss fight in three stages. UpdateSpell picks the stage from the health percentage, and
 * each stage method counts down its delays and acts on the first branch that applies. Stage one
 * blinks to the hero and strikes, stage two retreats, throws pikes and gives speeches, and stage
 * three alternates between a shield and a stun window. Blink and escape share WalkStep, which
 * needs lastDistance reset before each walk. Hits feed back through BeforeHit, whose damage total
 * triggers the speech, while waterList ties the poured waters to the summons.
 */
#include "enemies/bosses/BossSildra.h"

#include <algorithm>
#include <cmath>

#include "enemies/AISummon.h"
#include "enemies/TargetedBullet.h"
#include "enemies/bosses/BossSildraTrecker.h"
#include "enemies/bosses/CorruptionPoint.h"
#include "enemies/bosses/LightStrike.h"
#include "enemies/bosses/SildraCorruptedWater.h"
#include "enemies/bosses/SildraEscapePoint.h"
#include "enemies/bosses/SildraLightSword.h"
#include "enemies/bosses/SildraRoom.h"
#include "enemies/bosses/SildraSigmentedShield.h"
#include "enemies/bosses/SildraSwordBullet.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "level/LevelSignals.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Device.h"
#include "services/achievements/AchievementManager.h"
#include "services/common/SmartMath.h"
#include "world/DopplerEffect.h"
#include "world/ObjectDPT.h"

namespace {
// Can be null, so callers that run outside UpdateSpell's own check have to test it.
Character* Hero() { return Character::activeCharacter.get(); }

// Only HARD counts here; a middle difficulty or a lacking CharHandler gives false.
bool HardRun() {
    CharHandler* handler = CharHandler::charHandler.get();
    return handler && handler->currentDif == CharChoice::Difficult::HARD;
}

float Distance2(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// Units per second, as WalkStep multiplies it by the frame time.
constexpr float kWalkSpeed = 8;
}  // namespace

// The begun flags keep a stage from being left again when she heals. On health alone, 75 is still
// stage one, 74 and 35 are stage two, and 34 is stage three; a drop from 80 to 30 skips stage two
// altogether.
int BossSildra::StageFor(float p, bool stageTwoBegun, bool stageThreeBegun) {
    if (stageThreeBegun || p < 35) return 3;
    if (stageTwoBegun || p < 75) return 2;
    return 1;
}

// Resistance is a percentage taken off the hit: 25 at resistance 20 becomes 25 * 0.8 = 20. The
// volatile locals force each step to be stored as a float, so the compiler cannot merge or reorder
// the arithmetic and shift the rounding.
float BossSildra::HitValue(int count, float resistance) {
    volatile float k = resistance * -0.01f;
    volatile float m = 1 + k;
    volatile float v = float(count) * m;
    return v;
}

void BossSildra::UpdateSpell() {
    Character* hero = Hero();
    // The stage timers run down inside the stage methods, so leaving here also freezes every delay
    // while she is paused or the hero is dead.
    if (isDead || pauseAction || !hero || hero->isDead) return;
    target = hero->transform();
    takeDamageTick = 0;
    sildra = this;
    float dt = Time::deltaTime();
    switch (StageFor(SmartMath::Percent(float(maxHealth), float(health)), enterStageTwo, enterStageThree)) {
        case 1:
            Stage_One(dt);
            break;
        case 2:
            Stage_Two(dt);
            break;
        default:
            Stage_Three(dt);
            break;
    }
}

void BossSildra::Stage_One(float dt) {
    Character* hero = Hero();
    if (!isStarted) {
        isStarted = true;
        LightStrike::counter = 0;
    }
    _shadowStepDelay -= dt;
    _lightSwordDelay -= dt;
    // The strike pose is left to play out; the two delays above keep running meanwhile.
    if (IsAnimation("Spell2")) return;
    if (shadowWalk) {
        BlinkWalk();
        return;
    }
    Vector3 h = hero->transform()->position();
    bool grounded = hero->grounded();
    if (_lightSwordDelay <= 0 && grounded) {
        if (lightSword) Instantiate(lightSword, h + Vector3{0, -0.25f, 0});
        // Restarted even without a prefab, so the branch does not come up on every update.
        _lightSwordDelay = lightSwordDelay;
    }
    if (_shadowStepDelay <= 0 && SildraRoom::IsInArea(h) && grounded) {
        PlayShot("Dvegenee", true);
        FaceToTarget();
        StartWalk();
        _anim = EnemyAnimaStates::Spell4;
        SetAnimation("Spell4");
        float ahead = hero->facedRight() ? 1.f : -1.f;
        // The blink aims 0.9 in front of the hero: with the hero at x = 10 facing right, that is
        // 10.9.
        characterPosition = h + Vector3{0.9f * ahead, 1.35f, 0};
        RaycastHit2D hit =
            Physics2D::Raycast({characterPosition.x, characterPosition.y - 1.2f}, {0, -1}, 1.5f);
        // The ray starts 0.15 above the hero's position and reaches 1.35 below it. If its first
        // hit is not ground, as at a ledge, she goes behind the hero instead, to x = 9.25 in the
        // same example.
        if (!hit || !hit.collider->CompareTag("Ground"))
            characterPosition = h + Vector3{-0.75f * ahead, 1.35f, 0};
        shadowWalk = true;
        Trail(true);
    }
    // For the boss, facedRight pairs with negative x, here and in LateDamage; for the hero above
    // it pairs with positive x.
    Vector2 side = facedRight ? Vector2{-1, 0} : Vector2{1, 0};
    unsigned char g = IsNearGround(side);
    FaceToTarget();
    // Within one unit sideways she stands still whatever the ground check said. After this, 2
    // means idle, 1 a jump and 0 a walk.
    if (std::fabs(transform()->position().x - h.x) <= 1) g = 2;
    if (g == 2)
        State(EnemyAnimaStates::Idle);
    else if (g == 1)
        Jump(side);
    else if (g == 0)
        Walk(side);
}

// Common start of the blink and the escape. The 999 values keep the delays from running out during
// the walk, and lastDistance has to start high so that the first WalkStep counts as progress. The
// static body keeps gravity from pulling against the positions WalkStep sets.
void BossSildra::StartWalk() {
    isImmortal = true;
    _shadowStepDelay = 999;
    _animTime = 999;
    lastDistance = 999;
    SetBody(RigidbodyType2D::Static);
}

// Moves first, then reports arrival once the distance measured before the move has stopped
// shrinking. With steps of 0.16, measured distances of 0.26, 0.10 and 0.06 return false; the next
// is 0.10 on the far side and returns true. She therefore ends near the goal, not exactly on it,
// and callers must not rely on an exact position.
bool BossSildra::WalkStep(Vector3 goal) {
    Vector3 p = transform()->position();
    Vector3 diff = goal - p;
    float d = diff.magnitude();
    // The check avoids dividing by zero when she already stands on the goal.
    if (d > 0.00001f) transform()->SetPosition(p + diff * (kWalkSpeed * Time::deltaTime() / d));
    if (d < lastDistance) {
        lastDistance = d;
        return false;
    }
    return true;
}

void BossSildra::BlinkWalk() {
    PlayUnlessCurrent("Spell4");
    SetBody(RigidbodyType2D::Static);
    // Everything below happens once, on arrival: what StartWalk set is undone before the strike
    // pose begins.
    if (!WalkStep(characterPosition)) return;
    FaceToTarget();
    isImmortal = false;
    shadowWalk = false;
    Trail(false);
    _shadowStepDelay = shadowStepDelay;
    SetBody(RigidbodyType2D::Dynamic);
    _anim = EnemyAnimaStates::Spell2;
    _animTime = 0.5f;
    State(EnemyAnimaStates::Spell2);
    SetAnimation("Spell2");
    // The blow lands a quarter of a second into the pose, which gives the hero time to step away.
    Invoke("Damage", 0.25f);
}

void BossSildra::Damage() {
    FaceToTarget();
    // If another animation has replaced the strike by now, the blow is dropped without even the
    // miss sound.
    if (IsAnimation("Spell2")) LateDamage();
}

void BossSildra::LateDamage() {
    Character* hero = Hero();
    if (!hero) return;
    Vector3 p = transform()->position();
    // The blow is centred two thirds of a unit ahead of her and reaches one unit around that
    // point. Standing at x = 10 with facedRight set, she strikes around 9.33: a hero level with
    // her at 8.5 is hit, one at 10.5 is not.
    Vector2 strike{p.x + (facedRight ? -2.f / 3.f : 2.f / 3.f), p.y};
    Vector3 h = hero->transform()->position();
    if (Vector2::Distance(strike, {h.x, h.y}) <= 1) {
        // The cast drops the fraction: a buff of 1.25 on 15 damage gives 18.75, so 18 is dealt.
        hero->CutHealth(int(GetBuffValue(EnemyBuffs::Damage) * float(shadowStepDamage)), true);
        PlayShot("ShadowStep", true);
    } else {
        PlayShot("Miss", false);
    }
    State(EnemyAnimaStates::Idle);
}

// Stages two and three both call this on each update while escapeWalk is set, and skip the rest of
// their logic until it clears.
void BossSildra::EscapeWalk() {
    FaceToDirection({bestPoint.x, bestPoint.y});
    SetBody(RigidbodyType2D::Static);
    if (!WalkStep(bestPoint)) return;
    escapeWalk = false;
    _animTime = 0;
    isImmortal = false;
    Trail(false);
    _shadowStepDelay = shadowStepDelay;
    SetBody(RigidbodyType2D::Dynamic);
    // Holds back the next pike for two seconds after the walk, counted down in StageTwoTimers.
    _preferation = 2;
    const char* pose = isGrounded ? "Idle" : "Jump";
    State(isGrounded ? EnemyAnimaStates::Idle : EnemyAnimaStates::Jump);
    PlayUnlessCurrent(pose);
}

void BossSildra::Stage_Two(float dt) {
    // Stands before the timers, so all stage two delays stop while a pike is being readied.
    // ThrowPike clears the flag.
    if (waitToPike) return;
    Character* hero = Hero();
    StageTwoTimers(dt);
    if (!enterStageTwo) EnterStageTwo();
    // Handled ahead of the speech and the walk, so neither of them delays the pouring.
    if (corruptionReady) PourCorruption();
    if (_speechActive) {
        Speak(hero);
        return;
    }
    if (escapeWalk) {
        EscapeWalk();
        return;
    }
    // takenDamage is a sum of percentages of full health, added up in BeforeHit.
    if (takenDamage >= takenDamagePerCorruption && pointOfBlahBlah) {
        GoToSpeech();
        return;
    }
    // A retreat that starts here sets _animTime to 999, which rules out both the throw and the
    // idle pose below in the same update.
    RetreatFromHero(hero);
    if (_throwDelay <= 0 && _preferation <= 0 && _animTime <= 0) {
        StartPikeThrow();
    } else if (_animTime <= 0 && isGrounded) {
        State(EnemyAnimaStates::Idle);
        PlayUnlessCurrent("Idle");
    }
}

void BossSildra::StageTwoTimers(float dt) {
    _throwDelay -= dt;
    _shadowStepDelay -= dt;
    _speechTime -= dt;
    _preferation -= dt;
    _escapeDelay -= dt;
}

void BossSildra::EnterStageTwo() {
    enterStageTwo = true;
    CleanAllStrikes();
    // The repeated sweeps catch strikes that show up after the first one.
    Invoke("CleanAllStrikes", 1);
    Invoke("CleanAllStrikes", 10);
}

// A water already near the spot grows stronger; otherwise a new one is poured there.
void BossSildra::PourCorruption() {
    Vector2 at = GetBestCorruptionPoint();
    bool strengthened = false;
    for (const Ref<SildraCorruptedWater>& water : waterList) {
        SildraCorruptedWater* w = water.get();
        if (!w) continue;
        Vector3 wp = w->transform()->position();
        // Only the first water closer than two units is strengthened, and that is enough to keep a
        // new one from being poured.
        if (Vector2::Distance({wp.x, wp.y}, at) >= 2) continue;
        if (ObjectDPT* pool = w->GetComponent<ObjectDPT>()) pool->multiply += 1;
        strengthened = true;
        break;
    }
    if (!strengthened && corruptedWaterPreff) Instantiate(corruptedWaterPreff, Vector3{at.x, at.y, 0});
    // Cleared whatever the outcome, so several PushCorruption calls between two updates lead to
    // one pouring.
    corruptionReady = false;
}

// She speaks while the speech lasts; at its end she is open to hits again and the hero carries the
// corruption buff (a phone with many waters out is spared it).
void BossSildra::Speak(Character* hero) {
    if (_speechTime > 0) {
        PlayUnlessCurrent("Spell1");
        SetBody(RigidbodyType2D::Dynamic);
        AchievementManager::SetData("TVE_001", "Yklonenee", 1);
        return;
    }
    // Reached once per speech, since clearing the flag keeps Stage_Two from calling in again.
    _speechActive = false;
    isImmortal = false;
    _animTime = 0;
    State(EnemyAnimaStates::Idle);
    SetAnimation("Idle");
    bool phoneFull = Device::IsAndroid() && waterList.size() > 4;
    if (corruptedWaterBuff && !phoneFull) {
        GameObject* buff = Instantiate(corruptedWaterBuff, hero->transform()->position());
        if (buff) buff->transform()->SetParent(hero->transform());
    }
}

// Enough damage taken sends her, immortal, to the speech point; there the speech starts.
void BossSildra::GoToSpeech() {
    // Runs twice when she is far off. The first call starts the walk and leaves takenDamage alone,
    // so after arrival Stage_Two comes back here and, now within 1.2 units, the speech begins.
    isImmortal = true;
    Vector3 speech = pointOfBlahBlah->position();
    if (Distance2(transform()->position(), speech) > 1.2f) {
        StartEscape(speech);
        return;
    }
    _speechActive = true;
    // Starts the count for the next speech; without the reset she would return to speaking as soon
    // as this one ended.
    takenDamage = 0;
    _animTime = 999;
    _anim = EnemyAnimaStates::Spell1;
    _speechTime = speechTime;
    State(EnemyAnimaStates::Spell1);
    SetAnimation("Spell1");
    // The last line is never drawn, as the boss always picked; no lines, no speech bubble.
    int n = int(sildraSpeechList.size());
    if (n > 0) LevelSignals::dialogsOpened({sildraSpeechList[size_t(Random::Range(0, n > 1 ? n - 1 : 1))]});
}

// A hero too close makes her walk off to an escape point, once the last retreat has cooled down.
void BossSildra::RetreatFromHero(Character* hero) {
    Vector3 h = hero->transform()->position();
    // The cooldown can end early, because a strike in BeforeHit sets _escapeDelay to zero.
    if (Distance2(transform()->position(), h) >= 4 || _escapeDelay > 0) return;
    std::optional<Vector3> point = FindBestPointRandom();
    // Finding no point costs no cooldown, so the search is repeated on the next update.
    if (!point) return;
    PlayShot("otstyplenee", true);
    _escapeDelay = escapeDelay;
    StartEscape(*point);
}

void BossSildra::StartPikeThrow() {
    waitToPike = true;
    FaceToTarget();
    _animTime = 1;
    _anim = EnemyAnimaStates::Spell6;
    _throwDelay = throwDelay;
    State(EnemyAnimaStates::Spell6);
    SetAnimation("Spell6");
    PlayShot("perevoorygenee", true);
    // The wait has to end in ThrowPike, the only place in this code that lowers waitToPike.
    Invoke("ThrowPike", 0.75f);
}

// The walk of every escape: immortal, trailing, facing the point it heads for.
void BossSildra::StartEscape(Vector3 to) {
    _anim = EnemyAnimaStates::Spell4;
    StartWalk();
    PlayUnlessCurrent("Spell4");
    escapeWalk = true;
    Trail(true);
    bestPoint = to;
    FaceToDirection({bestPoint.x, bestPoint.y});
}

// Gathers every escape mark in the scene and leaves the choice to PickEscapePoint, handing it the
// hero's position and a random index source. Without a hero, a default position is passed instead.
std::optional<Vector3> BossSildra::FindBestPointRandom() {
    std::vector<Vector3> marks;
    for (SildraEscapePoint* e : FindObjectsOfType<SildraEscapePoint>())
        marks.push_back(e->transform()->position());
    Vector3 h = Hero() ? Hero()->transform()->position() : Vector3{};
    return PickEscapePoint(marks, {h.x, h.y}, [](int n) { return Random::Range(0, n); });
}

void BossSildra::ThrowPike() {
    // Comes before any early return; otherwise a failed throw would leave Stage_Two waiting for
    // good.
    waitToPike = false;
    Character* hero = Hero();
    Transform* from = facedRight ? rightPoint.get() : leftPoint.get();
    if (!sildraPike || !hero || isDead) return;
    Vector3 at = from ? from->position() : transform()->position();
    GameObject* pike = Instantiate(sildraPike, at);
    if (!pike) return;
    if (TargetedBullet* bullet = pike->GetComponent<TargetedBullet>()) bullet->damage = float(pikeDamage);
    // Aims 0.8 above the hero's position, measured from the point of launch.
    Vector3 aim = hero->transform()->position() + Vector3{0, 0.8f, 0} - at;
    // Converts radians to degrees and takes off 90, as an unrotated pike points up. An aim of (3,
    // 3) is 45 degrees, so the pike is turned to -45.
    pike->transform()->SetEulerAngles({0, 0, std::atan2(aim.y, aim.x) * 57.29578f - 90.f});
}

void BossSildra::CleanAllStrikes() {
    SildraLightSword::CleanStrikes();
    LightStrike::RemoveAll();
}

// Works as a cycle. While timeInOut has run out she is immortal, walks to the speech point and
// raises the shield there; DropGround breaks it and opens the window. She then walks to the drop
// point, lies open to hits and summons until the time is up, and goes back.
void BossSildra::Stage_Three(float dt) {
    if (!enterStageThree) {
        enterStageThree = true;
        PlayShot("Slova", true);
    }
    timeInOut -= dt;
    _circledSwordDelay -= dt;
    _healDelay -= dt;
    _spawnDelay -= dt;
    // The window has already been counted down above, so the walk to the drop point uses up part
    // of it.
    if (escapeWalk) {
        EscapeWalk();
        return;
    }
    if (timeInOut > 0) {
        if (sp) sp->color = {1, 235.f / 255.f, 4.f / 255.f, 1};
        isImmortal = false;
    } else {
        isImmortal = true;
    }
    Vector3 p = transform()->position();
    // Without a speech point the distance counts as zero, so she never walks to it and raises the
    // shield where she stands.
    float d = pointOfBlahBlah ? Distance2(p, pointOfBlahBlah->position()) : 0;
    if (d > 1.5f && timeInOut <= 0) {
        isImmortal = true;
        StartEscape(pointOfBlahBlah->position());
    }
    if (d <= 1.5f && timeInOut <= 0 && !sigmentedShield) RaiseShield();
    if (sigmentedShield) {
        State(EnemyAnimaStates::Idle);
        PlayUnlessCurrent("Idle");
        if (HardRun() && _healDelay <= 0) {
            _healDelay = healDelay;
            TakeHeal(healthUp);
        }
        // Sounds once, 2.2 seconds ahead of the ring; swordsPushing holds it back until FireRing
        // resets it.
        if (_circledSwordDelay < 2.2f && !swordsPushing) {
            PlayShot("SwordsPush", false);
            swordsPushing = true;
        }
        if (_circledSwordDelay <= 0) FireRing();
        // As long as the shield stands, the stunned pose and the summons below are out of reach.
        return;
    }
    if (timeInOut > 0) {
        _anim = EnemyAnimaStates::Damage;
        _animTime = 999;
        PlayUnlessCurrent("Damage");
        SetBody(RigidbodyType2D::Dynamic);
        if (_spawnDelay <= 0 && waterList.size() >= 2) Summon();
    }
}

void BossSildra::RaiseShield() {
    if (!sigmentedShieldPreff) return;
    GameObject* shield = Instantiate(sigmentedShieldPreff, transform()->position());
    if (!shield) return;
    shield->transform()->SetParent(transform(), true);
    shield->transform()->SetLocalPosition({0, 0, 0});
    sigmentedShield = shield->GetComponent<SildraSigmentedShield>();
    // A shield without its component would leave sigmentedShield empty, and Stage_Three would add
    // another on each update, so the object is removed.
    if (!sigmentedShield) Destroy(shield);
}

// Needs a live sigmentedShield, which Stage_Three checks before the call, as the swords start from
// its points.
void BossSildra::FireRing() {
    swordsPushing = false;
    _circledSwordDelay = circledSwordDelay;
    if (!circledSwordPref) return;
    Vector3 b = transform()->position();
    std::vector<Vector3> ring = sigmentedShield->GetSigmentedVectors();
    for (size_t i = 0; i < ring.size(); ++i) {
        GameObject* sword = Instantiate(circledSwordPref, ring[i]);
        if (!sword) continue;
        // Every second sword, starting with the first, gets initByHitGround: of five, those at 0,
        // 2 and 4.
        if (i % 2 == 0)
            if (SildraSwordBullet* bullet = sword->GetComponent<SildraSwordBullet>())
                bullet->initByHitGround = true;
        // Each sword points away from her: one straight above gets 90 - 90 = 0 degrees, one
        // straight to the right gets -90.
        float a = std::atan2(ring[i].y - b.y, ring[i].x - b.x);
        sword->transform()->SetLocalEulerAngles({0, 0, -90 + a * 57.29578f});
        sword->transform()->SetPosition(ring[i]);
    }
}

void BossSildra::Summon() {
    _spawnDelay = spawnDelay;
    std::vector<Vector3> places;
    // Emptied references are passed over, so places can be shorter than waterList.
    for (const Ref<SildraCorruptedWater>& w : waterList)
        if (w) places.push_back(w->transform()->position());
    GetSpawnPoints(places, std::min(3, int(waterList.size())));
    // The limit is compared with the index, so a value of 1 lets places 0 and 1 through. A place
    // with no fitting kind still uses up its index.
    for (size_t idx = 0; idx < places.size() && int(idx) <= enemiesLimiter; ++idx) {
        Template kind = GetSpawnUnitUnderLine(places[idx].y);
        if (!kind) continue;
        GameObject* enemy = Instantiate(kind, places[idx]);
        if (!enemy) continue;
        enemy->AddComponent<BossSildraTrecker>();
        AISummon* summon = enemy->AddComponent<AISummon>();
        summon->effect = spawnEffect;
        summon->lifeTime = 10;
        if (spawnEffect) Instantiate(spawnEffect, places[idx]);
    }
}

// Erases random entries until maxPoints are left. The upper bound of Range is exclusive, so the
// last entry always stays: from five points down to three, the draws are among indexes 0 to 3 and
// then 0 to 2.
void BossSildra::GetSpawnPoints(std::vector<Vector3>& list, int maxPoints) {
    // Waters removed since they were counted leave fewer points than the number to keep: nothing to thin.
    while (int(list.size()) > std::max(maxPoints, 1)) {
        int index = Random::Range(0, int(list.size()) - 1);
        list.erase(list.begin() + index);
    }
}

Template BossSildra::GetSpawnUnitUnderLine(float height) const {
    std::vector<const Template*> kinds;
    // A kind fits when its height lies above the water's. With heights 2, 5 and 8 and water at 3,
    // the last two fit, and the draw below then gives the one at 5.
    for (const SildraEnemyToSpawn& e : enemyToSpawnList)
        if (e.height > height) kinds.push_back(&e.enemy);
    if (kinds.empty()) {
        Log::Info("No enemy height existed: " + Mathf::FormatFloat(height));
        return {};
    }
    if (kinds.size() == 1) return *kinds[0];
    // The last kind is never drawn, as her summons always were.
    return *kinds[size_t(Random::Range(0, int(kinds.size()) - 1))];
}

void BossSildra::DropGround() {
    Log::Info("Drop ground! 1");
    if (!sigmentedShield) return;
    // Does nothing without a shield; otherwise the window opens first, so Stage_Three finds time
    // on it in its next update.
    timeInOut = StunWindow();
    Destroy(sigmentedShield->gameObject());
    sigmentedShield = nullptr;
    Log::Info("Drop ground! 2");
    // Immortality is lifted for this one blow and put back for the walk that follows; EscapeWalk
    // lifts it again on arrival.
    isImmortal = false;
    TakeDamage(25);
    isImmortal = true;
    // The knock-down was her last blow: she falls where she stood.
    if (isDead) return;
    _shadowStepDelay = 999;
    _anim = EnemyAnimaStates::Damage;
    _escapeDelay = escapeDelay;
    _animTime = 999;
    PlayUnlessCurrent("Damage");
    SetBody(RigidbodyType2D::Static);
    // Sets up the walk by hand because StartEscape would replace the knocked-down pose with
    // Spell4. lastDistance needs the same reset as in StartWalk.
    escapeWalk = true;
    lastDistance = 999;
    Trail(true);
    bestPoint = {dropPoint.x, dropPoint.y, 0};
    FaceToDirection(dropPoint);
}

// Gives the window its length both when the shield breaks and when a stun hits her in stage three.
float BossSildra::StunWindow() const { return HardRun() ? afterShieldStunTimeHard : afterShieldStunTimeEasy; }

// The position passed in is not used. The flag waits for Stage_Two, which looks for a spot near
// the hero itself.
void BossSildra::PushCorruption(Vector3) { corruptionReady = true; }

// The list built here decides where water is strengthened, whether the buff is spared and where
// enemies are summoned.
void BossSildra::AddCorruptedWater(SildraCorruptedWater* water) {
    if (water) waterList.emplace_back(water);
}

// Picks the marker nearest to the hero's lastCharacterGround, scanning the scene anew on each
// call. With ground at x = 10 and markers at 7 and 12 on the same height, the one at 12 wins; on a
// tie the earlier one stays. No markers give a default Vector2.
Vector2 BossSildra::GetBestCorruptionPoint() {
    corruptionPoints.clear();
    for (CorruptionPoint* point : FindObjectsOfType<CorruptionPoint>()) corruptionPoints.emplace_back(point);
    Character* hero = Hero();
    Vector2 ground = hero ? hero->lastCharacterGround : Vector2{};
    std::optional<Vector2> best;
    float bestDistance = 0;
    for (const Ref<CorruptionPoint>& marker : corruptionPoints) {
        Vector3 m = marker->transform()->position();
        float d = Vector2::Distance({m.x, m.y}, ground);
        if (!best || d < bestDistance) {
            best = Vector2{m.x, m.y};
            bestDistance = d;
        }
    }
    return best.value_or(Vector2{});
}

// Her strikes are counted toward the stage; in stage three a stun opens or renews her window, she is never
// pushed and her delayed steps stay.
void BossSildra::BeforeHit(Hit& hit) {
    if (hit.Stun()) {
        // The window is set to its full length, not lengthened by it.
        if (enterStageThree) timeInOut = StunWindow();
        hit.absorbed = true;
    } else if (hit.Strike()) {
        _escapeDelay = 0;
        float v = HitValue(hit.count, damageResistance);
        // The total takes the exact value and the hit a rounded one. At 500 full health, a hit of
        // 25 with resistance 50 gives 12.5: takenDamage grows by 2.5, and the hit becomes 12, as
        // nearbyint by default rounds halves to the even number.
        takenDamage += SmartMath::Percent(float(maxHealth), v);
        hit.count = int(std::nearbyint(v));
    }
}

void BossSildra::AfterHit(const Hit& hit) {
    if (hit.Strike()) takeDamageTick = 0;
}

void BossSildra::ShotLayer() { gameObject()->SetLayer(0); }

void BossSildra::NonShotLayer() { gameObject()->SetLayer(2); }

void BossSildra::Die() {
    // A walk may have left the body static; she has to be dynamic again to fall when she dies.
    SetBody(RigidbodyType2D::Dynamic);
    CleanAllStrikes();
    Enemy::Die();
}

void BossSildra::SetBody(RigidbodyType2D type) {
    if (!rb) return;
    // The walks ask for the same type on each update, so the body is touched only on a real
    // change.
    if (rb->bodyType() != type) rb->SetBodyType(type);
}

void BossSildra::Trail(bool on) {
    if (dopplerEffect) dopplerEffect->useEffect = on;
}

void BossSildra::Reflect(Fields<BossSildra>& f) {
    f.Base<EnemyBoss>();
    f("isImmortal", &BossSildra::isImmortal);
    f("dopplerEffect", &BossSildra::dopplerEffect);
    f("characterPosition", &BossSildra::characterPosition);
    f("lastDistance", &BossSildra::lastDistance);
    f("bestPoint", &BossSildra::bestPoint);
    f("isStarted", &BossSildra::isStarted);
    // In pairs like this one, the plain name holds the configured length and the underscored one
    // the running countdown.
    f("shadowStepDelay", &BossSildra::shadowStepDelay);
    f("_shadowStepDelay", &BossSildra::_shadowStepDelay);
    f("lightSwordDelay", &BossSildra::lightSwordDelay);
    f("_lightSwordDelay", &BossSildra::_lightSwordDelay);
    f("shadowStepDamage", &BossSildra::shadowStepDamage);
    f("shadowWalk", &BossSildra::shadowWalk);
    f("lightSword", &BossSildra::lightSword);
    f("enterStageTwo", &BossSildra::enterStageTwo);
    f("corruptedWaterBuff", &BossSildra::corruptedWaterBuff);
    f("corruptedWaterPreff", &BossSildra::corruptedWaterPreff);
    f("pointOfBlahBlah", &BossSildra::pointOfBlahBlah);
    f("speechTime", &BossSildra::speechTime);
    f("_speechTime", &BossSildra::_speechTime);
    f("_speechActive", &BossSildra::_speechActive);
    f("takenDamagePerCorruption", &BossSildra::takenDamagePerCorruption);
    f("takenDamage", &BossSildra::takenDamage);
    f("sildraPike", &BossSildra::sildraPike);
    f("rightPoint", &BossSildra::rightPoint);
    f("leftPoint", &BossSildra::leftPoint);
    f("pikeDamage", &BossSildra::pikeDamage);
    f("waitToPike", &BossSildra::waitToPike);
    f("_preferation", &BossSildra::_preferation);
    f("throwDelay", &BossSildra::throwDelay);
    f("_throwDelay", &BossSildra::_throwDelay);
    f("escapeWalk", &BossSildra::escapeWalk);
    f("escapeDelay", &BossSildra::escapeDelay);
    f("_escapeDelay", &BossSildra::_escapeDelay);
    f("sildraSpeechList", &BossSildra::sildraSpeechList);
    f("corruptionReady", &BossSildra::corruptionReady);
    // These two lists are filled while the fight runs, and are registered through State instead of
    // as plain fields.
    f.State("waterList", &BossSildra::waterList);
    f.State("corruptionPoints", &BossSildra::corruptionPoints);
    f("enterStageThree", &BossSildra::enterStageThree);
    f("healthUp", &BossSildra::healthUp);
    f("healDelay", &BossSildra::healDelay);
    f("_healDelay", &BossSildra::_healDelay);
    f("sigmentedShieldPreff", &BossSildra::sigmentedShieldPreff);
    f("sigmentedShield", &BossSildra::sigmentedShield);
    f("circledSwordDelay", &BossSildra::circledSwordDelay);
    f("_circledSwordDelay", &BossSildra::_circledSwordDelay);
    f("circledSwordPref", &BossSildra::circledSwordPref);
    f("dropPoint", &BossSildra::dropPoint);
    f("spawnDelay", &BossSildra::spawnDelay);
    f("_spawnDelay", &BossSildra::_spawnDelay);
    f("enemyToSpawnList", &BossSildra::enemyToSpawnList);
    f("spawnEffect", &BossSildra::spawnEffect);
    f("timeInOut", &BossSildra::timeInOut);
    f("swordsPushing", &BossSildra::swordsPushing);
    f("enemiesLimiter", &BossSildra::enemiesLimiter);
    f("afterShieldStunTimeEasy", &BossSildra::afterShieldStunTimeEasy);
    f("afterShieldStunTimeHard", &BossSildra::afterShieldStunTimeHard);
    // These are the names that Invoke is given as strings above; renaming one means changing both
    // places.
    f.Method("Damage", &BossSildra::Damage);
    f.Method("ThrowPike", &BossSildra::ThrowPike);
    f.Method("CleanAllStrikes", &BossSildra::CleanAllStrikes);
}
REGISTER_COMPONENT(BossSildra);

void SildraEnemyToSpawn::Reflect(Fields<SildraEnemyToSpawn>& f) {
    f("enemy", &SildraEnemyToSpawn::enemy);
    f("height", &SildraEnemyToSpawn::height);
}
