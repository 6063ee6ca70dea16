/*
 * Each time it is enabled, makes physics ignore contacts between handlerCollider and the colliders
 * on the boss's own object.
 */
#include "enemies/bosses/LomisaColliderHandler.h"

#include "enemies/bosses/BossLomisa.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Physics2D.h"

void LomisaColliderHandler::OnEnable() {
    BossLomisa* boss = BossLomisa::bossLomisa.get();
    // The boss must already exist at this moment, as the pairs are not set up later.
    if (!boss || !handlerCollider) return;
    for (Collider2D* c : boss->gameObject()->GetComponents<Collider2D>())
        Physics2D::IgnoreCollision(handlerCollider.get(), c, true);
}

void LomisaColliderHandler::Reflect(Fields<LomisaColliderHandler>& f) {
    f("handlerCollider", &LomisaColliderHandler::handlerCollider);
}
REGISTER_COMPONENT(LomisaColliderHandler);
