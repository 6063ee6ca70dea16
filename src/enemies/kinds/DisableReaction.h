#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class EnemyGondraFighter;

// On the Gondra fighter's dash detector: a hero the detector touches takes the dash.
class DisableReaction : public Behaviour {
public:
    Ref<EnemyGondraFighter> gondra;

    static void Reflect(Fields<DisableReaction>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
