#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// An energy drop: one energy to the hero that touches it.
class Energy : public Behaviour {
public:
    static void Reflect(Fields<Energy>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool taken_ = false;
};
