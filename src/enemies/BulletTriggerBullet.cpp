/*
 * Works in two stages: touching a Character-tagged object for which Hero::Of finds nothing arms
 * it, and an armed one gives `bullet` the rotation of a Monster-tagged shot it meets. The met shot
 * must carry a BulletTriggerBullet that is still unarmed. The component then removes itself, so
 * the turn happens once.
 */
#include "enemies/BulletTriggerBullet.h"

#include "enemies/TargetedBullet.h"
#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"

void BulletTriggerBullet::Reflect(Fields<BulletTriggerBullet>& f) {
    f("bullet", &BulletTriggerBullet::bullet);
    f.State("isTriggered", &BulletTriggerBullet::isTriggered);
}
REGISTER_COMPONENT(BulletTriggerBullet);

void BulletTriggerBullet::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (go->layer() == Layers::kIgnoreRaycast) return;
    if (go->CompareTag("Character") && !Hero::Of(go)) isTriggered = true;
    if (!isTriggered || !go->CompareTag("Monster")) return;
    auto* shot = go->GetComponent<TargetedBullet>();
    auto* steer = go->GetComponent<BulletTriggerBullet>();
    if (!shot || !steer || steer->isTriggered || !bullet) return;
    bullet->transform()->SetEulerAngles(shot->transform()->eulerAngles());
    Destroy(this);
}
