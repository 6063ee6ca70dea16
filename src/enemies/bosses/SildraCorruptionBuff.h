#pragma once
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/render/SpriteRenderer.h"

// Sildra's curse: a countdown over the hero's head; when it runs out she places corrupted water.
class SildraCorruptionBuff : public Behaviour {
public:
    Ref<Animator> anim;
    Ref<SpriteRenderer> renNumber;
    Ref<SpriteRenderer> renShadow;
    float riseTime = 0;
    bool inited = false;
    Template riseEffect;
    Ref<GameObject> riseEffectObject;
    // The digit pictures by index; index 0 is never shown.
    std::vector<std::string> numbers;

    void PushCorruption();

    static void Reflect(Fields<SildraCorruptionBuff>& f);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
