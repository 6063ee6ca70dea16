/*
 * Walks the hero through a portal beside his checkpoint, lets it close behind him, kills him and
 * restarts him, then expects him back at x = 0 with the portal open.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "hero/DeathTrecker.h"
#include "hero/Hero.h"
#include "platform/core/SceneLoader.h"
#include "world/PortalManager.h"

// The portal beside the checkpoint closed once the hero walked on; after a death it opens again as he is
// brought back there.
TEST(PortalRespawn, ThePortalBesideTheCheckpointOpensAgainAfterADeath) {
    nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
    doc["objects"].push_back(
        {{"id", 900},
         {"name", "Portal"},
         {"position", {1.5, 0}},
         {"components",
          {{{"type", "BoxCollider2D"}, {"size", {1.2, 2.2}}, {"offset", {0, 1.1}}, {"isTrigger", true}},
           {{"type", "PortalManager"}}}}});
    TestGame game;
    game.LoadSceneText(doc.dump(), "flat_ground");
    game.Run(0.3);
    Character* hero = Hero::Active();
    auto* portal = game.Find<PortalManager>();
    ASSERT_TRUE(hero && portal);
    // The checkpoint is written straight into the tracker, 1.5 from the portal, so the scene needs
    // no checkpoint object and the restart has a known place to return him to.
    DeathTrecker::GetOrCreate()->checkPoint = {0, 0.02f};
    game.Press("D");
    ASSERT_TRUE(game.RunUntil([&] { return Hero::Position(hero).x > 9; }, 400));
    game.Release("D").Run(2.5);
    // He is past x = 9 here, over 7 from the portal at 1.5. Without these two asserts, an open
    // portal at the end could simply be one that had never closed.
    ASSERT_TRUE(portal->isTriggered) << "he walked through it";
    ASSERT_FALSE(portal->isOpen) << "it closed behind him";

    Hero::CutHealth(hero, 1000, false);
    game.Step(2);
    ASSERT_TRUE(Hero::IsDead(hero));
    Hero::Restart(hero);
    game.Step(3);
    EXPECT_NEAR(Hero::Position(hero).x, 0, 0.5f) << "back at the checkpoint";
    EXPECT_TRUE(portal->isOpen) << "it opens as he comes back";
}
