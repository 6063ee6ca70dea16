#pragma once
#include "hero/spells/GuardSpell.h"
#include "platform/render/SpriteRenderer.h"

// Sildra's guard: follows her hand every frame and stuns shield-reactive enemies close to it.
class SildraShield : public GuardSpell {
public:
    Ref<SpriteRenderer> shield;
    Vector3 freezePos;

    void RefreshSpell() override;
    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;

    static void Reflect(Fields<SildraShield>& f);

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void Place();
};
