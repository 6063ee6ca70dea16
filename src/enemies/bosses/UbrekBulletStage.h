#pragma once
#include "enemies/AbstractBullet.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A staged shot of Ubrek: it flies to its target and there releases its next stage.
class UbrekBulletStage : public AbstractBullet {
public:
    Vector3 target;  // x set at launch, y and z from the template
    float speed = 10;
    Ref<GameObject> nextStage;
    Template effect;
    bool init = false;

    void SetData(float xOffset);

    static void Reflect(Fields<UbrekBulletStage>& f);

protected:
    void FixedUpdate() override;
};
