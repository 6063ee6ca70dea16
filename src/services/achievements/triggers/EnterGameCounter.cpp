/*
 * Enabling schedules WaitForLogo by its registered name, which then counts under
 * Gamer_GamerCounter; enabling again schedules another count.
 */
#include "services/achievements/triggers/EnterGameCounter.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(EnterGameCounter);

void EnterGameCounter::Reflect(Fields<EnterGameCounter>& f) {
    f.Method("WaitForLogo", &EnterGameCounter::WaitForLogo);
}

void EnterGameCounter::OnEnable() { Invoke("WaitForLogo", kDelay); }

void EnterGameCounter::WaitForLogo() { Report("Gamer", "GamerCounter"); }
