#include "world/Destructable.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void Destructable::Reflect(Fields<Destructable>& f) { f("health", &Destructable::health); }
REGISTER_COMPONENT(Destructable);

void Destructable::Awake() {
    std::erase_if(descructables, [](const Ref<Destructable>& d) { return !d; });
    descructables.push_back(this);
}

namespace {
float Distance(const Destructable& d, Vector2 point) {
    Vector3 p = d.transform()->position();
    return Vector2{p.x - point.x, p.y - point.y}.magnitude();
}
}  // namespace

std::vector<Destructable*> Destructable::GetAtPoint(Vector2 point, float distance) {
    std::vector<Destructable*> found;
    for (const Ref<Destructable>& d : descructables)
        if (d && Distance(*d, point) <= distance) found.push_back(d.get());
    return found;
}

void Destructable::TakeDamageSplash(int damage, Vector2 point, float range) {
    for (Destructable* d : FindObjectsOfType<Destructable>())
        if (Distance(*d, point) <= range) d->DamageObject(damage);
}

void Destructable::DamageObject(int count) {
    if (health <= 0) return;
    health -= count;
    if (auto* anim = GetComponent<Animator>()) anim->Play("Damage", 0, 0);
    if (health <= 0) Destroy(gameObject());
}

void Destructable::DamageObject(int count, Vector2) { DamageObject(count); }
