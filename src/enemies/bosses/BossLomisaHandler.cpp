/*
 * Checks on each fixed step whether a boss is still registered, and destroys its own object once
 * none is.
 */
#include "enemies/bosses/BossLomisaHandler.h"

#include "enemies/bosses/BossLomisa.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void BossLomisaHandler::FixedUpdate() {
    if (BossLomisa::bossLomisa) return;
    Destroy(gameObject());
    SetEnabled(false);
}

void BossLomisaHandler::Reflect(Fields<BossLomisaHandler>&) {}
REGISTER_COMPONENT(BossLomisaHandler);
