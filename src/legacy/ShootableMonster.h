#pragma once
#include "legacy/Monster.h"
#include "platform/core/Resources.h"

namespace legacy {

// A legacy monster that fires legacy shots on its animation's events; only others' shots remove it.
class ShootableMonster : public Monster {
public:
    float rate = 2;
    Color bulletСolor = Color::white();
    Template bullet;

    void Shoot();
    void Shoot2();

    static void Reflect(Fields<ShootableMonster>& f);

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
