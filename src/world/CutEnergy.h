#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "world/HeroContact.h"

// An area that drains `energy` from the hero at every entry.
class CutEnergy : public Behaviour {
public:
    int energy = 0;

    static void Reflect(Fields<CutEnergy>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    HeroEntries entries;
};
