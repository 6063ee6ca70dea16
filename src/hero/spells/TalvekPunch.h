#pragma once
#include "hero/spells/ComboSpell.h"

// Talvek's kick that throws the enemy back (at most once every punchThrowTime), then two fist strikes
// that may hit critically for double damage.
class TalvekPunch : public ComboSpell {
public:
    int fireDamage = 5;
    float fireStun = 1;
    Ref<Transform> leftPoint01;
    Ref<Transform> rightPoint01;
    Ref<Transform> leftPoint02;
    Ref<Transform> rightPoint02;
    float punchThrowTime = 2;
    float punchThrowDelay = 0;
    float combo01Time = 0.3f;
    float combo02Time = 0.15f;
    float punchForce = 8;
    float combo03Time = 0.15f;

    void LatePunch0();
    void LatePunch1();
    void LatePunch2();

    static void Reflect(Fields<TalvekPunch>& f);

protected:
    void StartStep(int step) override;
    void CountDown(float dt) override { punchThrowDelay -= dt; }

private:
    int CriticalDamage(Transform* right, Transform* left);
};
