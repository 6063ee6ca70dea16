#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The kill zone: the hero dies whatever his immunity, enemies die at once, fallen loot goes back to the hero.
class Diechar : public Behaviour {
public:
    static void Reflect(Fields<Diechar>& f);

protected:
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
