#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A big energy drop: sets the hero's energy to 5, whatever it was.
class BigEnergy : public Behaviour {
public:
    static void Reflect(Fields<BigEnergy>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool taken_ = false;
};
