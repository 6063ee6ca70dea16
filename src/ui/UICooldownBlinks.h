#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The radial fill over a cooling spell button: empty when shown, full when the cooldown is over.
class UICooldownBlinks : public Behaviour {
public:
    Ref<Image> filler;
    Ref<Image> cooldownImage;
    Ref<Text> cooldownText;
    float tickCounter = 0;
    float fillCounter = 0;

    static void Reflect(Fields<UICooldownBlinks>& f);

protected:
    void OnEnable() override;
    void Update() override;
};
