#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/render/SpriteRenderer.h"

// A falling crate: it breaks on the ground, leaving its contents in the world, and is removed a little
// later.
class FallAndDestroy : public Behaviour {
public:
    Ref<SpriteRenderer> sr;
    std::string destoyedSprite;
    Ref<GameObject> baggage;
    Template fallEffect;
    float timeToDestroy = 1.5f;

    static void Reflect(Fields<FallAndDestroy>& f);

protected:
    void OnCollisionEnter2D(const Collision2D& collision) override;
};
