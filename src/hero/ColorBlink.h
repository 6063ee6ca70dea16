/*
 * Declares a component that blinks a sprite in one of two tints. The public calls choose the
 * colour, and a shared private starter keeps a single coroutine handle, so one blink replaces
 * another.
 */
#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteRenderer.h"

// Tints a sprite for damage and stun, alternating with white.
class ColorBlink : public Behaviour {
public:
    enum class BlinkType { None = 0, Damage = 1, Immortal = 2 };

    BlinkType activeType = BlinkType::None;
    Color damageColor{1.f, 0.3f, 0.3f, 1.f};
    Color immortalColor{0.6f, 0.6f, 1.f, 1.f};
    // Seconds spent in each tinted and each white phase.
    float blinkRate = 1;
    // Time left in the current blink, counted down in FixedUpdate.
    float blinkTime = 0;
    Ref<SpriteRenderer> sprite;
    // No method here clears it again.
    bool dead = false;

    void BlinkLikeDamage();
    void BlinkLikeImmortal();
    void BlinkLikeDied();

    static void Reflect(Fields<ColorBlink>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void StartBlink(Color tint, BlinkType type);
    void SetColor(Color c);
    Routine Blink(Color tint);
    Routine FadeOut();
    RoutineHandle blinks;
};

REFLECT_ENUM(ColorBlink::BlinkType, None, Damage, Immortal);
