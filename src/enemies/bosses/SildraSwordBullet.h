#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// Sildra's light sword: it rises under the hero, hovers while it turns to him, then flies straight and
// leaves a ground sword where it lands. Her sword rings fly at once and may break their ground sword.
class SildraSwordBullet : public Behaviour {
public:
    bool inited = false;
    float speed = 7.5f;
    float creationTime = 0;
    bool initPush = false;
    float pushTime = 0;
    int damage = 0;
    Template effect;
    Template effectEnd;
    Ref<GameObject> lightSword;
    Vector3 perfectPos;
    bool useEffectsAndNavi = true;
    bool useInstantDamage = true;
    bool initByHitGround = false;
    bool readyToDestroy = false;
    // A sword that meets neither ground nor hero (one of a ring flying up) goes after this long in flight.
    static constexpr float kFlightLimit = 10;
    float flightTime = 0;

    static void Reflect(Fields<SildraSwordBullet>& f);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Land();
};
