/*
 * Calls KillBullet on a TargetedBullet entering this trigger; the component must sit on the
 * entering collider's own object.
 */
#include "enemies/BulletKiller.h"

#include "enemies/TargetedBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void BulletKiller::Reflect(Fields<BulletKiller>&) {}
REGISTER_COMPONENT(BulletKiller);

void BulletKiller::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    if (auto* shot = other->gameObject()->GetComponent<TargetedBullet>()) shot->KillBullet();
}
