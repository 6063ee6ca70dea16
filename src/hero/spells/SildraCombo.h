#pragma once
#include "hero/spells/ComboSpell.h"

// Sildra's three sword strikes; the third stuns for 2 s.
class SildraCombo : public ComboSpell {
public:
    int firstDamage = 5;
    int lastDamage = 5;

    void LatePunch1();
    void LatePunch2();
    void LatePunch3();

    static void Reflect(Fields<SildraCombo>& f);

protected:
    void StartStep(int step) override;
};
