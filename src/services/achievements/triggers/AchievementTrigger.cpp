/*
 * Lets trigger scripts test who touched them and send a count to AchievementManager, without
 * handling counters themselves.
 */
#include "services/achievements/triggers/AchievementTrigger.h"

#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "services/achievements/AchievementManager.h"

bool AchievementTrigger::IsHero(const Collider2D* other) {
    return other && other->gameObject() && other->gameObject()->GetComponent<Character>();
}

bool AchievementTrigger::IsHeroBody(const Collider2D* other) {
    // IsHero comes first because it also rejects a null collider.
    return IsHero(other) && other->IsExactly<CapsuleCollider2D>();
}

void AchievementTrigger::Report(const std::string& link, const std::string& condition) {
    // Adds one to the counter; the total builds up in the preference store.
    AchievementManager::SetData(link, condition, 1);
}

int AchievementTrigger::Difficulty() {
    // The level's running difficulty: also a level started on its own or played at its default.
    CharHandler* setUp = CharHandler::charHandler.get();
    // With no CharHandler the result is -1, which the FearlessFighter scripts match to no counter.
    return setUp ? int(setUp->currentDif) : -1;
}
