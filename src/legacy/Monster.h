#pragma once
#include "legacy/Unit.h"

namespace legacy {

// A legacy monster: a unit that a legacy shot touching it removes.
class Monster : public Unit {
public:
    static void Reflect(Fields<Monster>& f);

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
