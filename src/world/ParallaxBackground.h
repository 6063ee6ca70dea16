#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/RectTransform.h"

class Character;

// A screen-space background sliding with the hero's progress along the level.
class ParallaxBackground : public Behaviour {
public:
    Vector3 startPosition;
    Vector3 endPosition;
    float xOffset = 410;
    Ref<Character> target;
    Ref<RectTransform> rect;

    // The rectangle's x for a hero at `x`.
    float OffsetFor(float x) const;

    static void Reflect(Fields<ParallaxBackground>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
};
