#pragma once
#include <limits>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A bird of Lomisa's arena: circles its route until the hero touches it, then flies to her and switches
// her aura on arrival. It bursts when it flies too long after the touch, and leaves with her.
class LomisaUstrelBird : public Behaviour {
public:
    Ref<Transform> target;
    std::vector<Vector2> points;
    int currentPoint = 0;
    bool targetObject = false;
    float lastDistance = std::numeric_limits<float>::max();
    float flySpeed = 8;
    float rotSpeed = 4;
    float multiSpeed = 2;
    Template effect;
    float lifeTime = 5;
    float timeSlowBirds = 0;
    Ref<GameObject> blastBlock;

    void KillBird();
    void ShotLayer();
    void NonShotLayer();

    static void Reflect(Fields<LomisaUstrelBird>& f);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Burst();
};
