/*
 * Passes hero-body contacts on as one count each for the preference key drunk_drunk_001.
 */
#include "services/achievements/triggers/Drunker.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(Drunker);

void Drunker::Reflect(Fields<Drunker>&) {}

void Drunker::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("drunk", "drunk_001");
}
