#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// Keeps a container of level content switched off while the hero is far from it.
class ChunkBuilder : public Behaviour {
public:
    float distance = 50;
    Ref<GameObject> container;
    float delay = 1;
    float range = 50;
    Vector2 rect;
    Template coinPreff;

    static void Reflect(Fields<ChunkBuilder>& f);

protected:
    void FixedUpdate() override;
};
