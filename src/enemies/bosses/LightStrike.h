#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/LineRenderer.h"

// A beam of light between two points of Sildra's arena: it hurts the hero who touches it, at most once a
// pause, and goes when one of its ends does.
class LightStrike : public Behaviour {
public:
    // Strikes set up since her first stage began; phones take no more than ten.
    static inline int counter = 0;
    static constexpr int kAndroidStrikes = 10;

    int damage = 0;
    float damageTime = 0.1f;
    float damageDelay = 0;
    bool damageTaken = false;
    Ref<Transform> a;
    Ref<Transform> b;
    bool useDebug = false;
    Ref<Transform> debug_a;
    Ref<Transform> debug_b;
    Ref<EdgeCollider2D> edge;
    Ref<LineRenderer> line;
    std::string soundClip;
    bool inited = false;

    void SetVectors(Transform* from, Transform* to);
    // Every strike of the scene goes.
    static void RemoveAll();

    static void Reflect(Fields<LightStrike>& f);

protected:
    void FixedUpdate() override;
    void OnTriggerStay2D(Collider2D* other) override;

private:
    static bool Held();
};
