#include <gtest/gtest.h>

#include "Playthrough.h"
#include "platform/core/SceneLoader.h"

// A laid-out course with a pit and a raised block: the driver must cross it on its own.
TEST(PlaythroughDriver, CrossesPitsAndStepsOfALaidOutCourse) {
    TestGame game{"layout_course"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_NE(play.hero(), nullptr);
    EXPECT_NEAR(play.HeroAt().y, 0, 0.1) << "standing on the laid-out ground";
    EXPECT_TRUE(play.RunTo(26, 20)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_GT(play.HeroAt().y, -0.1f) << "never fell into a pit";
    EXPECT_TRUE(play.RunTo(2, 20)) << "and back, stopped at x = " << play.HeroAt().x;
}

// Whatever the style, a fight turns the hero to a fighter behind him: standing he strikes the one at his
// back, the others step up to one a few strides off and beat it.
TEST(PlaythroughDriver, EachFightStyleTurnsToAFoeBehind) {
    struct Case {
        const char* name;
        FightStyle style;
        float foeX;   // the hero stands at the origin, facing right
        bool beaten;  // else hurt: struck once it is knocked out of reach
    } cases[] = {{"standing", fights::standing, -0.9f, false},
                 {"close", fights::close, -2.5f, true},
                 {"combo", fights::combo, -2.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json doc = SceneLoader::ParseFile(TestGame::RepoPath("tests/data/scenes/layout_course.json"));
        doc["objects"].push_back({{"id", 30},
                                  {"name", "Fighter"},
                                  {"template", "templates/enemies/Fighter"},
                                  {"position", {c.foeX, 0.95}}});
        TestGame game;
        game.LoadSceneText(doc.dump(), "layout_course");
        game.Run(0.5);
        Playthrough play{game};
        Ref<Enemy> foe(play.NearestEnemy("Fighter"));
        ASSERT_TRUE(foe);
        ASSERT_TRUE(Hero::FacedRight(play.hero())) << "the fighter stands behind the hero";
        const int health = foe->CurHealth();
        auto hurt = [&] { return !foe || foe->CurHealth() < health; };
        EXPECT_TRUE(play.Fight(c.style, 20, c.beaten ? std::function<bool()>{} : hurt, foe.get()));
        EXPECT_FALSE(Hero::FacedRight(play.hero())) << "he turned to it";
        EXPECT_TRUE(c.beaten ? !foe || foe->isDead : hurt());
        EXPECT_TRUE(play.HeroAlive());
    }
}
