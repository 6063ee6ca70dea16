/*
 * On Start, hands itself to the living boss's list, or destroys itself if there is none; the boss
 * must therefore be set before this runs.
 */
#include "enemies/bosses/SildraCorruptedWater.h"

#include "enemies/bosses/BossSildra.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void SildraCorruptedWater::Start() {
    BossSildra* boss = BossSildra::sildra.get();
    if (!boss || boss->isDead) {
        Destroy(gameObject());
        return;
    }
    boss->AddCorruptedWater(this);
}

void SildraCorruptedWater::Reflect(Fields<SildraCorruptedWater>&) {}
REGISTER_COMPONENT(SildraCorruptedWater);
