#include <gtest/gtest.h>

#include "ArenaRun.h"
#include "Levels.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/BossLomisa.h"
#include "enemies/bosses/BossSildra.h"
#include "hero/CharChoice.h"
#include "hero/CharHandler.h"
#include "hero/DeathTrecker.h"
#include "ui/UIDeathMessege.h"
#include "world/Destructable.h"
#include "world/OneCoin.h"

// What the statistics screen counts is what each boss level places: its coins, its secret, and the
// enemies of the running difficulty's set and the boss; the other set is gone.
TEST(BossLevels, CountsMatchWhatIsPlacedOnBothDifficulties) {
    struct Case {
        const char* scene;
        bool hard;
    } cases[] = {{"boss_lomisa", false}, {"boss_lomisa", true},  {"boss_ubrek", false},
                 {"boss_ubrek", true},   {"boss_sildra", false}, {"boss_sildra", true}};
    for (const Case& c : cases) {
        TestGame game;
        // The carrier comes from the map; the level's own copy gives way to it.
        game.LoadSceneText(std::string(R"({"name": "map", "objects": [{"id": 1, "name": "Choice",
            "components": [{"type": "CharChoice", "difficult": ")") +
                           (c.hard ? "HARD" : "EASY") + R"("}]}]})");
        game.Step(1).LoadScene(c.scene).Step(2);
        ASSERT_EQ(CharHandler::charHandler->currentDif,
                  c.hard ? CharChoice::Difficult::HARD : CharChoice::Difficult::EASY)
            << c.scene;
        EXPECT_EQ(int(game.FindAll<OneCoin>().size()), levels::Placed().coins) << c.scene << c.hard;
        int secrets = 0;
        for (Destructable* d : game.FindAll<Destructable>()) secrets += !d->secretPreffsID.empty();
        EXPECT_EQ(secrets, levels::Placed().secrets) << c.scene << c.hard;
        EXPECT_EQ(secrets, 1) << c.scene << c.hard;
        int enemies = 0;
        for (Enemy* e : game.FindAll<Enemy>()) {
            EXPECT_TRUE(e->gameObject()->activeInHierarchy()) << e->gameObject()->name;
            EXPECT_EQ(e->gameObject()->name.rfind(c.hard ? "Hard " : "Easy ", 0), 0u)
                << e->gameObject()->name;
            ++enemies;
        }
        EXPECT_EQ(enemies, 2) << c.scene << c.hard;
        EXPECT_EQ(enemies + 1, levels::Placed().kills) << c.scene << c.hard << ": and the boss";
        game.Run(0.5);  // the next case's carrier is its own
    }
}

// A death in a boss's arena: the death screen and its countdown, then the hero back at the checkpoint
// before the arena with full health and the coins he had there, the arena idle again, and a fresh boss
// when he walks back in.
TEST(BossLevels, ADeathInTheArenaRestartsAtTheCheckpointBeforeIt) {
    for (const char* scene : {"boss_lomisa", "boss_sildra"}) {
        SCOPED_TRACE(scene);
        ArenaRun run{scene};
        ASSERT_TRUE(run.WalkIntoTheArena()) << "stopped at x = " << run.play.HeroAt().x;
        Vector2 checkpoint{run.X("Checkpoint") + 0.5f,
                           run.game.Object("Checkpoint")->transform()->position().y - 1.4f};
        EXPECT_NEAR(DeathTrecker::deathTrecker->checkPoint.x, checkpoint.x, 0.01f) << "taken on the way in";
        int coins = levels::Found().coins;
        ASSERT_TRUE(run.boss());
        if (auto* sildra = dynamic_cast<BossSildra*>(run.boss())) sildra->isImmortal = false;
        run.boss()->TakeDamage(40);
        EXPECT_LT(run.boss()->CurHealth(), run.boss()->MaxHealth());
        Hero::CutHealth(run.play.hero(), Hero::Health(run.play.hero()), false);
        ASSERT_TRUE(Hero::IsDead(run.play.hero()));
        ASSERT_TRUE(UIDeathMessege::deathMessege);
        run.game.Run(3);
        EXPECT_TRUE(UIDeathMessege::deathMessege->mainPanel->activeInHierarchy()) << "the death screen shows";
        EXPECT_TRUE(Hero::IsDead(run.play.hero())) << "the countdown runs";
        ASSERT_TRUE(run.play.WaitFor([&] { return !Hero::IsDead(run.play.hero()); }, 6));
        run.game.Step(2);
        EXPECT_NEAR(run.play.HeroAt().x, checkpoint.x, 0.1f);
        EXPECT_NEAR(run.play.HeroAt().y, checkpoint.y, 0.2f);
        EXPECT_EQ(Hero::Health(run.play.hero()), 100);
        EXPECT_FALSE(BossRoom::IsInited());
        EXPECT_FALSE(run.game.Object("Arena Gate")->activeSelf()) << "the way into the arena is open";
        EXPECT_EQ(levels::Found().coins, coins);
        run.game.Run(3.5);  // the restart's immunity
        ASSERT_TRUE(run.WalkIntoTheArena());
        ASSERT_TRUE(run.boss());
        EXPECT_EQ(run.boss()->CurHealth(), run.boss()->MaxHealth()) << "a fresh boss";
        EXPECT_TRUE(run.play.HeroAlive());
    }
}

// Each hero can play each boss level: its approach walked from the spawn into the arena, whoever the
// level stores.
TEST(BossLevels, EveryHeroWalksEachApproachIntoTheArena) {
    for (const char* scene : {"boss_lomisa", "boss_ubrek", "boss_sildra"}) {
        for (const char* hero : {"Talvek", "Sildra", "Korvel"}) {
            TestGame game;
            game.LoadSceneText(levels::File(scene, hero), scene).Step(2);
            Playthrough play{game};
            ASSERT_TRUE(play.hero()) << scene << " " << hero;
            float trigger = game.Object("Arena Trigger")->transform()->position().x;
            EXPECT_TRUE(play.RunTo(trigger + 1.5f, 60))
                << scene << " " << hero << " stopped at x = " << play.HeroAt().x;
            EXPECT_TRUE(BossRoom::IsInited()) << scene << " " << hero;
        }
    }
}
