#pragma once
#include <string>

#include "hero/spells/CharSpell.h"
#include "platform/base/Vector.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"

// The ultimate with two casts chosen by the energy at the key press: flames around the hero when the
// flame cost is affordable, else a pike thrown forward. The button shows which one is ready.
class FireUltimate : public CharSpell {
public:
    float attackDelay = 0;
    bool triggered = false;
    float animationPike = 0;
    int energyUsage_PikeThrow = 0;
    Ref<Transform> rightPoint;
    Ref<Transform> leftPoint;
    float pikeDamage = 10;
    float throwDelay = 1;
    Template pikePref;
    float animationFlame = 0;
    int enegryUsage_FireUltimate = 0;
    int fireWaves = 5;
    int fireCount = 0;
    Vector3 stayPos;
    float flameDamage = 15;
    float flameDelay = 1;
    Ref<Image> ultimateIcon;
    std::string firstUltimate;
    std::string secondUltimate;
    Template flameSpawner;

    void RefreshSpell() override;
    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;
    void CastFlameUltimate();
    void CastPikeThrow();
    void LateSound();
    void LateFlames();
    void LateThrow();

    static void Reflect(Fields<FireUltimate>& f);

protected:
    void FixedUpdate() override;
};
