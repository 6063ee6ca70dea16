#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Floating numbers over whoever was hurt or healed.
class UIDamageNumbers : public Behaviour {
public:
    int lastNumber = 0;  // the number asked for last, and where
    Vector2 lastPosition;

    static inline Ref<UIDamageNumbers> damageNumbers;

    static void CreateDamageFrame(int num, float x, float y);
    static void CreateDamageFrameCharacter(int num, float x, float y);

    static void Reflect(Fields<UIDamageNumbers>& f);

protected:
    void Awake() override;
};
