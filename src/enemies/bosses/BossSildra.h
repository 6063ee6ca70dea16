#pragma once
#include <optional>
#include <vector>

#include "enemies/bosses/EnemyBoss.h"
#include "level/DialogFrame.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

class Character;
class CorruptionPoint;
class DopplerEffect;
class SildraCorruptedWater;
class SildraSigmentedShield;

// A summon kind of Sildra's third stage: it may rise from a water lying below `height`.
struct SildraEnemyToSpawn {
    Template enemy;
    float height = 0;

    static void Reflect(Fields<SildraEnemyToSpawn>& f);
};

// The sword boss Sildra, a duel in three stages picked by her health: above 75 % she walks at the hero,
// raises light swords under him and shadow-steps beside him to strike; from 75 % she keeps away, throws
// pikes and, each time she has lost a share of her health, speaks and curses the hero; below 35 % the
// third stage runs, and once it has begun it stays. Every walk to a point leaves her immune.
class BossSildra : public EnemyBoss {
public:
    static inline Ref<BossSildra> sildra;

    bool isImmortal = false;
    Ref<DopplerEffect> dopplerEffect;
    Vector3 characterPosition;
    float lastDistance = 0;
    Vector3 bestPoint;
    bool isStarted = false;

    float shadowStepDelay = 1;
    float _shadowStepDelay = 0;
    float lightSwordDelay = 1;
    float _lightSwordDelay = 0;
    int shadowStepDamage = 0;
    bool shadowWalk = false;
    Template lightSword;

    bool enterStageTwo = false;
    Template corruptedWaterBuff;
    Template corruptedWaterPreff;
    Ref<Transform> pointOfBlahBlah;
    float speechTime = 1;
    float _speechTime = 0;
    bool _speechActive = false;
    float takenDamagePerCorruption = 10;
    float takenDamage = 0;
    Template sildraPike;
    Ref<Transform> rightPoint;
    Ref<Transform> leftPoint;
    int pikeDamage = 15;
    bool waitToPike = false;
    float _preferation = 0;
    float throwDelay = 0;
    float _throwDelay = 0;
    bool escapeWalk = false;
    float escapeDelay = 0;
    float _escapeDelay = 0;
    std::vector<DialogFrame> sildraSpeechList;
    bool corruptionReady = false;
    // The waters placed in this fight, in order; entries whose water is gone are skipped.
    std::vector<Ref<SildraCorruptedWater>> waterList;
    std::vector<Ref<CorruptionPoint>> corruptionPoints;

    bool enterStageThree = false;
    int healthUp = 0;
    float healDelay = 0;
    float _healDelay = 0;
    Template sigmentedShieldPreff;
    Ref<SildraSigmentedShield> sigmentedShield;
    float circledSwordDelay = 0;
    float _circledSwordDelay = 4;
    Template circledSwordPref;
    Vector2 dropPoint{84.5f, -33};
    float spawnDelay = 0;
    float _spawnDelay = 0;
    std::vector<SildraEnemyToSpawn> enemyToSpawnList;
    Template spawnEffect;
    float timeInOut = 0;
    bool swordsPushing = false;
    int enemiesLimiter = 999;
    float afterShieldStunTimeEasy = 20;
    float afterShieldStunTimeHard = 10;

    void Die() override;
    void UpdateSpell() override;

    void PushCorruption(Vector3 position);
    void AddCorruptedWater(SildraCorruptedWater* water);
    // Where the next water goes: the marker nearest to where the hero last stood; (0, 0) without markers.
    Vector2 GetBestCorruptionPoint();

    // The knock-down by a shield destroyer: the shield breaks, she loses 25 and is carried to the drop point.
    void DropGround();
    bool canSpawn() const { return timeInOut > 0; }
    // Thins the summon points at random down to maxPoints, never dropping the last; a list already shorter
    // is left as it is.
    static void GetSpawnPoints(std::vector<Vector3>& list, int maxPoints);
    // A summon kind allowed at a water of this height; none (logged) when no kind reaches above it.
    Template GetSpawnUnitUnderLine(float height) const;

    // The stage (1 to 3) for a health percentage p and the stages already begun. A hit from the first
    // stage straight below 35 % starts the third; the third stays once begun, even if heals lift her.
    static int StageFor(float p, bool stageTwoBegun, bool stageThreeBegun);
    // The value of a hit of count at a resistance in percent, in single precision as the boss always took it.
    static float HitValue(int count, float resistance);
    // The retreat destination drawn with draw(n), an index in [0, n): redrawn while it lies within 4 of
    // the hero; after 16 such draws the point farthest from the hero. None without points.
    static constexpr int kEscapeDraws = 16;
    template <class Draw>
    static std::optional<Vector3> PickEscapePoint(const std::vector<Vector3>& points, Vector2 hero,
                                                  Draw draw);

    std::optional<Vector3> FindBestPointRandom();

    static void Reflect(Fields<BossSildra>& f);

protected:
    // While immortal nothing reaches her.
    bool AcceptsHit(const Hit&) const override { return !isImmortal; }
    void BeforeHit(Hit& hit) override;
    void AfterHit(const Hit& hit) override;
    void ShotLayer() override;
    void NonShotLayer() override;

private:
    void Stage_One(float dt);
    void Stage_Two(float dt);
    void StageTwoTimers(float dt);
    void EnterStageTwo();
    void PourCorruption();
    void Speak(Character* hero);
    void GoToSpeech();
    void RetreatFromHero(Character* hero);
    void StartPikeThrow();
    void StartEscape(Vector3 to);
    void Stage_Three(float dt);
    void RaiseShield();
    void FireRing();
    void Summon();
    float StunWindow() const;
    void BlinkWalk();
    void EscapeWalk();
    void Damage();
    void LateDamage();
    void ThrowPike();
    void CleanAllStrikes();
    // One step of a walk to a point; true at arrival.
    bool WalkStep(Vector3 goal);
    void StartWalk();
    void SetBody(RigidbodyType2D type);
    void Trail(bool on);
};

template <class Draw>
std::optional<Vector3> BossSildra::PickEscapePoint(const std::vector<Vector3>& points, Vector2 hero,
                                                   Draw draw) {
    if (points.empty()) return std::nullopt;
    auto away = [&](Vector3 p) { return (Vector2{p.x, p.y} - hero).magnitude(); };
    int n = int(points.size());
    for (int i = 0; i < kEscapeDraws; ++i) {
        // The last point is never drawn, as the boss always picked.
        int index = draw(n > 1 ? n - 1 : 1);
        if (index < 0 || index >= n) index = 0;
        if (away(points[size_t(index)]) >= 4) return points[size_t(index)];
    }
    const Vector3* far = &points[0];
    for (const Vector3& p : points)
        if (away(p) > away(*far)) far = &p;
    return *far;
}
