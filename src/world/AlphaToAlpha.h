#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"

// A sprite that takes another's colour (or only its transparency), so a part fades with its whole.
class AlphaToAlpha : public Behaviour {
public:
    Ref<SpriteRenderer> parent;
    Ref<SpriteRenderer> current;
    bool onlyAlpha = false;

    static void Reflect(Fields<AlphaToAlpha>& f);

protected:
    void Awake() override;
    void Update() override;
};
