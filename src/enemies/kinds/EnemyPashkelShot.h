#pragma once
#include <string>
#include <vector>

#include "enemies/BulletHandler.h"
#include "enemies/Enemy.h"
#include "platform/core/Resources.h"

class Character;

// A standing caster: every cooldownTime seconds it sends a ground wave stepping away from it toward the
// hero's side. Hits and stuns do not hold it, but they break its running wave.
class EnemyPashkelShot : public Enemy {
public:
    int attackDamage = 5;
    float actionTime = 4;
    float actionDelay = 0;
    float cooldownTime = 6;
    float cooldownDelay = 0;
    float stepTime = 1;
    float stepDelay = 0;
    int stepCurrent = 0;
    int stepMax = 3;
    float handPush = 0.6f;
    float sizeMult = 0.01f;
    float offsetX = 1;
    Ref<Transform> pointY;
    Template effect;
    Template bulletPreff;
    Ref<BulletHandler> activeBullet;
    Ref<SpriteRenderer> bulletGraph;
    bool triggered = false;
    std::vector<std::string> bulletSprites;

    void Ranger();
    void TriggerSpellID1();
    void LateAttack();
    void StepUpdate();
    // The running wave touched the hero.
    void OnBulletCallback(Character* character);

    static void Reflect(Fields<EnemyPashkelShot>& f);

protected:
    void FixedUpdate() override;
    void OnDestroyEnemy() override;
    void BeforeHit(Hit& hit) override;

private:
    void DropWave();
};
