#pragma once
#include "legacy/Monster.h"
#include "platform/render/SpriteRenderer.h"

namespace legacy {

// A legacy monster that walks to and fro every frame, turning where its probe ahead touches something.
class Platforma : public Monster {
public:
    float speed = 2;
    Vector3 direction;
    Ref<SpriteRenderer> sprite;

    static void Reflect(Fields<Platforma>& f);

    void Start() override;
    void Update() override;
};

}  // namespace legacy
