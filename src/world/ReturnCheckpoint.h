#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// An older trigger: anything entering it restores the level snapshot.
class ReturnCheckpoint : public Behaviour {
public:
    static void Reflect(Fields<ReturnCheckpoint>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
