/*
 * A hero's touch zeroes the registered Ubrek's return percent and uses the object up, even when no
 * Ubrek is registered; other colliders leave it in place.
 */
#include "enemies/bosses/CleanDamageReturn.h"

#include "enemies/bosses/BossUbrek.h"
#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void CleanDamageReturn::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !Hero::Of(other->gameObject())) return;
    BossUbrek::ClearDamageReturn();
    Destroy(gameObject());
    SetEnabled(false);
}

void CleanDamageReturn::Reflect(Fields<CleanDamageReturn>&) {}
REGISTER_COMPONENT(CleanDamageReturn);
