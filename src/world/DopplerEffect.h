#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/render/SpriteRenderer.h"

// An afterimage trail: while on, it leaves a copy of the target's current look behind at a steady rate.
class DopplerEffect : public Behaviour {
public:
    Template dopplerEffectPreff;  // an object with a sprite renderer that fades or removes itself
    Ref<SpriteRenderer> targetGraphics;
    bool useEffect = false;
    float effectDelay = 0.25f;
    float _effectDelay = 0;

    static void Reflect(Fields<DopplerEffect>& f);

protected:
    void FixedUpdate() override;
};
