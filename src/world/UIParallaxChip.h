#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

// One background layer's artwork, with the point where the next piece attaches.
class UIParallaxChip : public Behaviour {
public:
    Ref<Transform> snapPoint;
    static void Reflect(Fields<UIParallaxChip>& f);
};

// Lines up the next piece of background artwork at a placed piece's snap point.
class UiParallaxDebug : public Behaviour {
public:
    Ref<UIParallaxChip> parallax;
    Template preff;
    static void Reflect(Fields<UiParallaxDebug>& f);

protected:
    void Start() override;
};

// Keeps one sprite's texture offset in step with another's.
class UIMatOffsetToOffset : public Behaviour {
public:
    Ref<SpriteRenderer> target;
    Ref<SpriteRenderer> current;
    static void Reflect(Fields<UIMatOffsetToOffset>& f);

protected:
    void Update() override;
};
