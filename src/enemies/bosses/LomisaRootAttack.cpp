/*
 * Registers the root, whose SetDamage writes straight into its trigger's damage.
 */
#include "enemies/bosses/LomisaRootAttack.h"

#include "platform/core/Reflect.h"

void LomisaRootAttack::Reflect(Fields<LomisaRootAttack>& f) { f("trigger", &LomisaRootAttack::trigger); }
REGISTER_COMPONENT(LomisaRootAttack);
