#pragma once
#include "hero/spells/ComboSpell.h"
#include "platform/core/Resources.h"

// Korvel's three fist strikes; the uppercut stuns for 2 s.
class KorvelCombo : public ComboSpell {
public:
    int firstDamage = 5;
    int lastDamage = 5;
    Ref<Transform> rightPoint;
    Ref<Transform> leftPoint;
    Template effectPoint;
    Template effectEnd;

    void LatePunch1();
    void LatePunch2();
    void LatePunch3();
    // Animation hooks: a blow flash at the fist, and three trailing flashes behind the uppercut.
    void PushEffect(float mult);
    void PushEnd(float mult);

    static void Reflect(Fields<KorvelCombo>& f);

protected:
    void StartStep(int step) override;
};
