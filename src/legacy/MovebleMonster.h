#pragma once
#include "legacy/Monster.h"
#include "platform/render/SpriteRenderer.h"

namespace legacy {

// A legacy monster that walks to and fro every physics step, turning where its probe ahead touches something.
class MovebleMonster : public Monster {
public:
    float speed = 2;
    Vector3 direction;
    Ref<SpriteRenderer> sprite;

    static void Reflect(Fields<MovebleMonster>& f);

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace legacy
