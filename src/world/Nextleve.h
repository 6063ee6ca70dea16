#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A shortcut: anything entering its trigger loads the next scene at once.
class Nextleve : public Behaviour {
public:
    static void Reflect(Fields<Nextleve>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
