#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The level's scrolling background layers, placed from the hero's start.
class UIParallaxManager : public Behaviour {
public:
    Vector2 startPosition;

    static inline Ref<UIParallaxManager> manager;

    // Refreshes every layer at once; the argument is not used by the layers.
    static void SetPosition(Vector2 startPosition);
    static void Clear();

    static void Reflect(Fields<UIParallaxManager>& f);

protected:
    void Awake() override;
};
