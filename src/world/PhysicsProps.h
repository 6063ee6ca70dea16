#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

class Collider2D;

// Small physics props: one that sheds its children as falling bodies, one that limits a body's tilt and one
// that releases its children after a delay.

// Sheds the children of `target` when the hero or a shot touches it.
class CollapseChilds : public Behaviour {
public:
    Ref<Transform> target;

    void Collapse();

    static void Reflect(Fields<CollapseChilds>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Eases a swinging body back inside ±angleLimit degrees.
class AngleBlock : public Behaviour {
public:
    float angleLimit = 15;

    static void Reflect(Fields<AngleBlock>& f);

protected:
    void FixedUpdate() override;
};

class DetachByTime : public Behaviour {
public:
    float time = 0;
    float timeToDestroy = 0;
    std::vector<Ref<GameObject>> objects;

    void DetachAll();

    static void Reflect(Fields<DetachByTime>& f);

protected:
    void Start() override;
};
