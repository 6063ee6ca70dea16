#pragma once
#include "legacy/Unit.h"
#include "platform/core/GameObject.h"

namespace legacy {

// A legacy fire: burns the current hero for one health and restarts its flame on every touch.
class Firemonster : public Unit {
public:
    Ref<GameObject> firemonstr;
    Ref<GameObject> ybietsa;

    static void Reflect(Fields<Firemonster>& f);

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
