// The hero's death, its respawn at the checkpoint or on the spot, and the last safe point.
#include <string>

#include "hero/Character.h"
#include "hero/DeathTrecker.h"
#include "level/LevelLinks.h"
#include "level/LevelSignals.h"
#include "platform/base/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/achievements/AchievementManager.h"
#include "services/input/UIInputManager.h"
#include "services/online/GAInstance.h"
#include "services/persistence/GameHelper.h"
#include "world/FreezingHandler.h"
#include "world/KillNonRevive.h"
#include "world/PortalManager.h"
#include "world/WalkablePlatform.h"

// CutHealth and SetHealth end here once health is at zero or below. Death skips its own work when
// isDead is already set, but the zero health and the death message go out on each call.
void Character::ZeroHealth() {
    _health = 0;
    LevelSignals::healthShown(0);
    Death();
    isDead = true;
    // CheckZones answers true when the hero is outside the zones, so the log line prints the
    // opposite word.
    bool outsideZones = KillNonRevive::CheckZones();
    Log::Info(std::string("In Dead Area: ") + (outsideZones ? "False" : "True"));
    // Kill zones deal far more than 100, so they never allow the revive on the spot.
    LevelSignals::deathMessage(outsideZones && lastDamageAmount <= 100);
}

void Character::Death() {
    if (isDead) return;
    // Raised before the event and the achievement counts, so that one death is counted once.
    isDead = true;
    LevelLinks::CleanEnemyZones();
    GAInstance::SendEvent("Level_" + std::to_string(LevelLinks::LevelID()), "Statistics", "Deaths", 1);
    switch (characterInfo) {
        case CharChoice::Char::SILDRA:
            AchievementManager::SetData("DeathAll", "DeathSildra", 1);
            AchievementManager::SetData("SildraDeath", "DeathSildra", 1);
            break;
        case CharChoice::Char::TALVEK:
            AchievementManager::SetData("DeathAll", "DeathTalvek", 1);
            AchievementManager::SetData("TalvekDeath", "DeathTalvek", 1);
            break;
        case CharChoice::Char::KORVEL:
            AchievementManager::SetData("DeathAll", "DeathKorvel", 1);
            break;
    }
    // The death state must be the last one set, for the same reason as in SetStun.
    BreakSpells();
    state(int(CharacterState::Death));
}

namespace {
// Clearing the velocity keeps the fall that killed the hero from carrying on at the new place.
void PlaceHero(Character& hero, Vector2 point) {
    hero.transform()->SetPosition({point.x, point.y, 0});
    if (hero.physics) hero.physics->SetVelocity({0, 0});
}

void ResetCold() {
    if (FreezingHandler* cold = FreezingHandler::freezingHandler.get()) cold->currentFreezingLevel(0);
}
}  // namespace

// The return to the checkpoint. Besides the hero it resets the sword hits, the boss room and the
// walkable platforms, and it forces open the portal found closest to the checkpoint.
void Character::Restart() {
    LevelLinks::ResetSwordHits();
    UIInputManager::Clean();
    BreakSpells();
    if (GameHelper* helper = GameHelper::activeGameHelper.get()) helper->Load();
    DeathTrecker* tracker = DeathTrecker::GetOrCreate();
    LevelLinks::RestartBossRoom();
    WalkablePlatform::RestartPoints();
    PlaceHero(*this, tracker->checkPoint);
    if (PortalManager* portal = PortalManager::ClosestPortal(tracker->checkPoint)) portal->ForceOpen();
    // Health and energy refuse a dead hero, so it lives again first.
    isDead = false;
    SetHealth(100);
    SetEnergy(100);
    ResetCold();
    immortalTime = 3;
    ghostDelay = ghostTime;
}

// The revive on the spot: it uses the tracker's last safe point instead of the checkpoint and does
// not restart the boss room or the platforms. isDead must drop before SetHealth and SetEnergy here
// too.
void Character::SpecialRestart() {
    UIInputManager::Clean();
    BreakSpells();
    if (GameHelper* helper = GameHelper::activeGameHelper.get()) helper->Load();
    DeathTrecker* tracker = DeathTrecker::GetOrCreate();
    PlaceHero(*this, tracker->lastPoint);
    isDead = false;
    SetHealth(100);
    SetEnergy(100);
    ResetCold();
    immortalTime = 4;
    // The 4 repeats the immortalTime set above, so the two numbers must change together.
    LevelSignals::itemEffect("Immortality", 4);
}

void Character::CatchCheckPoint(Vector2 checkpoint) { DeathTrecker::GetOrCreate()->checkPoint = checkpoint; }

void Character::CheckConditionsToDeathTrecker() {
    if (isDead) return;
    // In a boss fight the safe point follows every grounded frame, platforms included.
    if (!LevelLinks::BossFightRunning()) {
        if (delayTreckerSave > 0) {
            delayTreckerSave -= Time::deltaTime();
            return;
        }
        // A point on a carrier would be left behind when the carrier moves on. Returning before
        // the delay is armed again means that the next call can try at once.
        if (transform()->parent()) return;
        // Armed even if the hero turns out to be in the air, so a missed save waits for another
        // full cooldown.
        delayTreckerSave = cooldownTreckerSave;
    }
    if (grounded()) {
        Vector3 p = transform()->position();
        DeathTrecker::SetPosition({p.x, p.y});
    }
}
