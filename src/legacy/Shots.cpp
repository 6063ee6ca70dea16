#include "legacy/Shots.h"

#include "platform/core/GameObject.h"

namespace legacy {

Bullet* FireShot(const Template& shot, Vector3 at, GameObject* shooter, bool alongRight) {
    if (!shot) return nullptr;
    // The template's own rotation stays: only the position is the shooter's.
    GameObject* copy = Instantiate(shot);
    if (!copy) return nullptr;
    copy->transform()->SetPosition(at);
    Bullet* b = copy->GetComponent<Bullet>();
    if (!b) return nullptr;
    b->parent = shooter;
    Vector3 right(copy->transform()->right());
    b->direction = alongRight ? right : -right;
    return b;
}

}  // namespace legacy
