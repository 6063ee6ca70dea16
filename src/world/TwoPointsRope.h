#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"

// A rope drawn from its object to an end point, holding a body; an enemy's shot cuts it and the body falls.
class TwoPointsRope : public Behaviour {
public:
    Ref<Transform> endPoint;
    Ref<LineRenderer> rope;
    Ref<EdgeCollider2D> col;
    Vector3 lastPoint;
    Vector3 lastPointLocal;
    Ref<Rigidbody2D> targetRB;
    Ref<HingeJoint2D> joint;

    void Redraw();

    static void Reflect(Fields<TwoPointsRope>& f);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnDestroy() override;
};
