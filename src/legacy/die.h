#pragma once
#include "legacy/Unit.h"

namespace legacy {

// A legacy prop that a legacy shot touching it removes.
class die : public Unit {
public:
    static void Reflect(Fields<die>& f);

    virtual void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
