#pragma once
#include "legacy/Unit.h"
#include "platform/core/GameObject.h"

namespace legacy {

// A legacy trigger switch: anything entering it shows two objects; a scene event can hide all five.
class kill : public Unit {
public:
    Ref<GameObject> op, op1, op2, op3, op4;

    void kills();

    static void Reflect(Fields<kill>& f);

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
