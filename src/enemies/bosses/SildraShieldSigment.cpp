/*
 * Takes the hits for one segment of the shield. Awake finds the sprite and the shield higher up in
 * the hierarchy. While health is left, each unspent destroyer that touches the segment is used up
 * and costs one health, which the sprite's alpha shows.
 */
#include "enemies/bosses/SildraShieldSigment.h"

#include "enemies/bosses/SildraShieldDestroyer.h"
#include "enemies/bosses/SildraSigmentedShield.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

void SildraShieldSigment::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    Transform* up = transform()->parent();
    // Two steps up from the parent, so the shield is looked for on the third ancestor; a shorter
    // chain leaves parentShield empty.
    for (int i = 0; i < 2 && up; ++i) up = up->parent();
    parentShield = up ? up->gameObject()->GetComponent<SildraSigmentedShield>() : nullptr;
}

Vector3 SildraShieldSigment::GetLeftSide() const {
    bool flipped = spRenderer && spRenderer->flipY;
    // The local point goes through the transform, so the result follows the segment's current
    // place and rotation.
    return transform()->TransformPoint({flipped ? -1.f : 1.f, 0, 0});
}

void SildraShieldSigment::OnTriggerEnter2D(Collider2D* other) {
    if (!other || health <= 0) return;
    SildraShieldDestroyer* destroyer = other->gameObject()->GetComponent<SildraShieldDestroyer>();
    // A destroyer already spent on another segment this step is not counted twice.
    if (!destroyer || !destroyer->enabled()) return;
    // Disabled before it is destroyed, because other segments and the destroyer's own handler test
    // the flag.
    destroyer->SetEnabled(false);
    Destroy(destroyer->gameObject());
    // Keeps the health from before the hit: 2 means half alpha now, while 1 leaves health 0 and
    // alpha 0.
    int was = health--;
    if (!spRenderer) return;
    if (was == 2) spRenderer->color = {1, 1, 1, 0.5f};
    if (health == 0) spRenderer->color = {1, 1, 1, 0};
}

void SildraShieldSigment::Reflect(Fields<SildraShieldSigment>& f) {
    f("health", &SildraShieldSigment::health);
    f("spRenderer", &SildraShieldSigment::spRenderer);
    f("parentShield", &SildraShieldSigment::parentShield);
}
REGISTER_COMPONENT(SildraShieldSigment);
