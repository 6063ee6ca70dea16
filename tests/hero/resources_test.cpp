/*
 * Calls the hero's setters directly and checks the results on three sides: the hero's own fields,
 * the bars and number popups that display them, and the movement that follows when frames run. The
 * later tests ask the pause, bag, dialog and level-end screens about their state with and without
 * such screens in the scene. Within a test the values carry over from one step to the next, so the
 * order of the calls is part of the expected numbers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "hero/Character.h"
#include "hero/ColorBlink.h"
#include "hero/DeathTrecker.h"
#include "hero_level.h"
#include "platform/animation/Animator.h"
#include "platform/core/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "ui/UIDamageNumbers.h"
#include "ui/UIDialogs.h"
#include "ui/UIEnergyBar.h"
#include "ui/UIGameInventory.h"
#include "ui/UIHealthBar.h"
#include "ui/UILevelEnd.h"
#include "ui/UIPauseManager.h"
#include "ui/UIPortretDialogs.h"

TEST(HeroHealth, CutHealthRules) {
    HeroLevel level;
    Character* h = level.hero;
    h->CutHealth(30, true);
    EXPECT_EQ(h->health(), 70);
    EXPECT_EQ(UIHealthBar::bar->shownValue, 70);
    EXPECT_EQ(UIDamageNumbers::damageNumbers->lastNumber, 30);
    EXPECT_NEAR(UIDamageNumbers::damageNumbers->lastPosition.y, level.y() + 1.8f, 1e-4);
    EXPECT_EQ(h->damageSoundDelay, 0.5f) << "the damage sound played";
    EXPECT_EQ(h->blinks->activeType, ColorBlink::BlinkType::Damage);

    // 0.2 s takes the sound delay from 0.5 to about 0.3; a second sound would set it back to 0.5.
    level.game.Run(0.2);
    h->CutHealth(30, true);
    EXPECT_EQ(h->health(), 40) << "no mercy time of its own";
    EXPECT_LT(h->damageSoundDelay, 0.5f) << "no second sound within 0.5 s";

    h->SetImmortality(2);
    h->CutHealth(30, true);
    EXPECT_EQ(h->health(), 40);
    h->LockPlayer(true);
    h->CutHealth(99999, false);
    EXPECT_EQ(h->health(), 40) << "a held hero is protected";
    h->LockPlayer(false);
    // Only the hold has changed since the identical hit above, and no frame has passed.
    h->CutHealth(99999, false);
    EXPECT_TRUE(h->isDead);
    EXPECT_EQ(h->health(), 0);
    // The popup shows 100, neither the 40 health lost nor the 99999 dealt, which lastDamageAmount
    // keeps.
    EXPECT_EQ(UIDamageNumbers::damageNumbers->lastNumber, 100);
    EXPECT_EQ(h->lastDamageAmount, 99999);
    h->CutHealth(10, false);
    EXPECT_EQ(h->health(), 0) << "the dead take nothing";
}

TEST(HeroHealth, EnergyCoinsAndHealthClamps) {
    HeroLevel level;
    Character* h = level.hero;
    h->SetEnergy(3);
    h->CutEnergy(5);
    EXPECT_EQ(h->energy(), 0);
    h->SetEnergy(150);
    EXPECT_EQ(h->energy(), 100);
    EXPECT_EQ(UIEnergyBar::bar->shownValue, 100);
    EXPECT_EQ(UIHealthBar::bar->shownValue, 100) << "each bar shows its own value";
    h->CutHealth(20, false);
    EXPECT_EQ(UIHealthBar::bar->shownValue, 80);
    EXPECT_EQ(UIEnergyBar::bar->shownValue, 100);
    h->SetCoins(3);
    h->AddCoins(-5);
    EXPECT_EQ(h->coins(), 0);
    // A purse near the maximum stays full instead of wrapping to nothing.
    h->SetCoins(std::numeric_limits<int>::max() - 2);
    // The plain sum would pass the maximum by 3, and signed overflow is undefined in C++, so the
    // limit has to be applied without forming that sum in an int.
    h->AddCoins(5);
    EXPECT_EQ(h->coins(), std::numeric_limits<int>::max());
    h->AddCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(h->coins(), std::numeric_limits<int>::max());
    // Health is 80 after the cut of 20 above, so 80 + 50 has to stop at 100.
    h->CutHealth(-50, false);
    EXPECT_EQ(h->health(), 100) << "a negative hit heals up to 100";
    h->SetHealth(0);
    EXPECT_TRUE(h->isDead);
}

TEST(HeroStatus, StunRules) {
    HeroLevel level;
    Character* h = level.hero;
    h->SetStun(1);
    EXPECT_EQ(h->stunTime, 1.f);
    h->SetStun(2);
    EXPECT_EQ(h->stunTime, 1.f) << "refused while a stun runs";
    h->SetStun(0);
    EXPECT_EQ(h->stunTime, 0.f) << "a zero stun ends the running one";
    EXPECT_EQ(h->blinks->activeType, ColorBlink::BlinkType::Immortal);

    h->LockPlayer(true);
    h->SetStun(1);
    EXPECT_EQ(h->stunTime, 0.f) << "refused on a held hero";
    // Needs the hold still on: SetStun was refused just before, and this call must get through in
    // the same state.
    h->SetStunWithPush(1, {1, 0}, 10);
    EXPECT_EQ(h->stunTime, 1.f) << "the push is not refused by the hold";
    // The hold would freeze the countdown read below.
    h->LockPlayer(false);

    level.game.Hold("D").Run(0.5);
    // The stun is reported as the Death state, so this value alone does not tell a dead hero from
    // a stunned one.
    EXPECT_EQ(h->state(), int(Character::CharacterState::Death));
    EXPECT_NEAR(h->stunTime, 0.5f, 0.02f);
}

TEST(HeroHold, LockFreezesStatusTimersButNotStepOneTimers) {
    HeroLevel level;
    Character* h = level.hero;
    h->SetStun(1);
    h->SetImmortality(1);
    h->SetSilence(1);
    h->SetSmooth(1, 2);
    h->SetSlow(1);
    h->SetFullFreezeTime(1);
    // The hold comes last because a held hero refuses SetStun.
    h->LockPlayer(true);
    level.game.Hold("D").Run(0.5);
    EXPECT_EQ(h->stunTime, 1.f);
    EXPECT_EQ(h->immortalTime, 1.f);
    EXPECT_EQ(h->silenceTime, 1.f);
    EXPECT_EQ(h->timeSmooth, 1.f);
    // These two keep counting under the hold: 1 - 0.5 leaves 0.5, give or take a frame.
    EXPECT_NEAR(h->slowRate, 0.5f, 0.02f);
    EXPECT_NEAR(h->fullWalkFreezeTime, 0.5f, 0.02f);
    EXPECT_EQ(level.v().x, 0.f) << "a held hero ignores the run keys";
    h->ToggleLock();
    level.game.Run(0.1);
    EXPECT_LT(h->stunTime, 1.f);
    EXPECT_LT(h->immortalTime, 1.f);
}

TEST(HeroHold, PauseStopsEveryTimer) {
    HeroLevel level;
    Character* h = level.hero;
    h->SetSlow(1);
    h->SetImmortality(1);
    h->SetSilence(1);
    level.game.Tap("Escape").Step(1);
    ASSERT_TRUE(UIPauseManager::isPaused());
    // Read only once the pause is up, so the frame that opened it cannot upset the exact
    // comparisons below.
    float slow = h->slowRate, immortal = h->immortalTime;
    level.game.Hold("D").Run(0.5);
    EXPECT_EQ(h->slowRate, slow);
    EXPECT_EQ(h->immortalTime, immortal);
    EXPECT_EQ(h->physics->bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(h->animator->speed, 0.f);
    EXPECT_NEAR(level.x(), 0, 0.01f);
    // The window stays up for its closing animation.
    level.game.Release("D").Tap("Escape").Step(1).Run(UIPauseManager::kAnimationTime);
    EXPECT_FALSE(UIPauseManager::isPaused());
    level.game.Run(0.1);
    EXPECT_LT(h->slowRate, slow);
    EXPECT_EQ(h->physics->bodyType(), RigidbodyType2D::Dynamic);

    // The bag holds the hero the same way, through the Baggage key.
    level.game.Tap("Tab").Step(1);
    ASSERT_TRUE(UIGameInventory::IsActive());
    level.game.Hold("D").Run(0.3);
    EXPECT_NEAR(level.x(), 0, 0.01f);
    // One frame closes the bag, while the pause window above needed its closing time.
    level.game.Release("D").Tap("Tab").Step(1);
    EXPECT_FALSE(UIGameInventory::IsActive());
}

TEST(HeroHold, HiddenHeroDoesNothing) {
    HeroLevel level;
    level.hero->HidePlayer(true);
    level.game.Hold("D").Run(0.3);
    EXPECT_NEAR(level.x(), 0, 0.01f);
    // D is still down from before, so he runs at once; 0.3 s at 3 a second is about 0.9, well over
    // the 0.5 asked.
    level.hero->ToggleHide();
    level.game.Run(0.3);
    EXPECT_GT(level.x(), 0.5f);
}

TEST(HeroObjects, DeleteObjectToleratesGoneObjects) {
    HeroLevel level;
    GameObject* shot = GameObject::Create("Shot");
    Character::DeleteObject(shot);
    Character::DeleteObject(shot);  // twice in one frame
    level.game.Step(1);
    EXPECT_EQ(level.game.Object("Shot"), nullptr);
    Character::DeleteObject(nullptr);
}

TEST(HeroObjects, SafePointTrackerAndDumpedTimers) {
    HeroLevel level;
    ASSERT_TRUE(DeathTrecker::deathTrecker) << "made by the hero when the level has none";
    level.game.Hold("D").Run(0.5);
    EXPECT_NEAR(DeathTrecker::deathTrecker->lastPoint.x, level.x(), 0.35f);
    level.game.Release("D").Tap("Space").Step(1);
    // Read in the frame of the jump, before any countdown has taken from the 0.1.
    json latent = level.game.Field("Hero", "Sildra", "jumpLatent");
    EXPECT_NEAR(latent.get<float>(), 0.1f, 1e-6);
    EXPECT_EQ(level.game.Field("Hero", "Sildra", "State").get<int>(), int(Character::CharacterState::Jump));
}

TEST(ScreenQueries, NeutralAnswersWithoutScreens) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Nothing"}]})");
    game.Step(1);
    EXPECT_FALSE(UIPauseManager::isPaused());
    // With no pause manager IsActive answers true while isPaused answers false; with one that is
    // closed both are false. Code that tests IsActive must expect this.
    EXPECT_TRUE(UIPauseManager::IsActive());
    EXPECT_FALSE(UIGameInventory::IsActive());
    EXPECT_FALSE(UILevelEnd::isActive());
    EXPECT_FALSE(UIDialogs::isEnabled());
    EXPECT_FALSE(UIPortretDialogs::isEnabled);
    UIPauseManager::ToggleWindow();
    UILevelEnd::ShowStatistics();
    UIDialogs::SkipAll();
    EXPECT_FALSE(UIPauseManager::isPaused());
}

TEST(ScreenQueries, WithScreens) {
    TestGame game;
    // window and adLoading name objects by id: 2 and 3 are the two inactive children.
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Pause", "components": [{"type": "UIPauseManager", "window": 2, "adLoading": 3}],
       "children": [{"id": 2, "name": "Window", "active": false}, {"id": 3, "name": "Loading", "active": false}]},
      {"name": "End", "components": [{"type": "UILevelEnd"}]},
      {"name": "Bubbles", "components": [{"type": "UIDialogs", "frames": [{"time": 100, "delay": 100}]}]}
    ]})");
    game.Step(1);
    EXPECT_FALSE(UIPauseManager::isPaused());
    EXPECT_FALSE(UIPauseManager::IsActive());
    // The loading object counts as a pause by itself, even with the pause window closed. It is
    // switched off again so the next check rests on SetPaused alone.
    game.Object("Pause/Loading")->SetActive(true);
    EXPECT_TRUE(UIPauseManager::isPaused());
    game.Object("Pause/Loading")->SetActive(false);
    UIPauseManager::SetPaused(true);
    EXPECT_TRUE(UIPauseManager::isPaused());
    EXPECT_TRUE(UIPauseManager::IsActive());
    EXPECT_TRUE(UIDialogs::isEnabled());
    UILevelEnd::ShowStatistics();
    game.Run(1.0);
    EXPECT_TRUE(UILevelEnd::isActive()) << "stays up for the rest of the scene";
}

// Shots and rays find the hero on layer 9; while it cannot be hit it hides on layer 2.
TEST(HeroLayers, TheHeroIsHitOnLayerNineAndHidesOnLayerTwo) {
    HeroLevel level;
    EXPECT_EQ(level.hero->gameObject()->layer(), 9);
    EXPECT_EQ(Layers::LayerToName(9), "Character");
    level.hero->NonShotLayer();
    EXPECT_EQ(level.hero->gameObject()->layer(), 2);
    level.hero->ShotLayer();
    EXPECT_EQ(level.hero->gameObject()->layer(), 9);
}
