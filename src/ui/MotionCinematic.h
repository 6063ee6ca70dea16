#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/RectTransform.h"

// Lets a cut-scene picture drift and zoom slowly toward its target place and scale.
class MotionCinematic : public Behaviour {
public:
    Ref<RectTransform> rect;
    bool useStartParams = false;
    Vector3 startPosition;
    Vector3 startScale{1, 1, 1};
    Vector3 offset;
    Vector3 scale{1, 1, 1};
    float positionSpeed = 0;
    float scaleSpeed = 0;

    static void Reflect(Fields<MotionCinematic>& f);

protected:
    void Start() override;
    void Update() override;
};
