/*
 * Runs the base enemy's step and then BreakStage on every fixed step.
 */
#include "app/sandbox/SandboxGuardReactor.h"

#include "platform/core/Reflect.h"

void SandboxGuardReactor::Reflect(Fields<SandboxGuardReactor>& f) { f.Base<Enemy>(); }
REGISTER_COMPONENT(SandboxGuardReactor);

void SandboxGuardReactor::FixedUpdate() {
    Enemy::FixedUpdate();
    BreakStage();
}
