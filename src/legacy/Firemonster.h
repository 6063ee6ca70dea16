#pragma once
#include "legacy/Unit.h"
#include "platform/core/GameObject.h"
#include "world/HeroContact.h"

namespace legacy {

// A legacy fire: burns the current hero for one health and restarts its flame on every touch.
class Firemonster : public Unit {
public:
    Ref<GameObject> firemonstr;
    Ref<GameObject> ybietsa;

    static void Reflect(Fields<Firemonster>& f);

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    HeroEntries entries;  // one touch is one walk-in of the hero, not one per shape of his
};

}  // namespace legacy
