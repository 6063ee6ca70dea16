/*
 * Destroys the enemy carrying it at the first fixed step where no Sildra is registered or she is
 * dead, then disables itself.
 */
#include "enemies/bosses/BossSildraTrecker.h"

#include "enemies/bosses/BossSildra.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void BossSildraTrecker::FixedUpdate() {
    BossSildra* boss = BossSildra::sildra.get();
    if (boss && !boss->isDead) return;
    Destroy(gameObject());
    SetEnabled(false);
}

void BossSildraTrecker::Reflect(Fields<BossSildraTrecker>&) {}
REGISTER_COMPONENT(BossSildraTrecker);
