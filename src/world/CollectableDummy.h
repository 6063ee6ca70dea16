#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A pick-up that only shows an effect on the hero.
class CollectableDummy : public Behaviour {
public:
    Template effect;

    static void Reflect(Fields<CollectableDummy>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool taken_ = false;
};
