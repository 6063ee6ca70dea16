#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Starts its platform's animated movement when anything enters its trigger; vekl() stops it.
class vklheneeosnplat : public Behaviour {
public:
    void vekl();

    static void Reflect(Fields<vklheneeosnplat>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
