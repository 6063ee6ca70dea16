#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// A heart in a legacy boss arena: the boss walking into it loses a heart (its bar is not refreshed).
class Hearthboss : public Behaviour {
public:
    static void Reflect(Fields<Hearthboss>& f);

    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool taken_ = false;
};

}  // namespace legacy
