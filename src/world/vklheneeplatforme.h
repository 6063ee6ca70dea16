#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Starts its platform's animated movement when the hero enters its trigger.
class vklheneeplatforme : public Behaviour {
public:
    static void Reflect(Fields<vklheneeplatforme>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
