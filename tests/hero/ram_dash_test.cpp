// Korvel's ram dash (L) on the flat_ground fixture: where the landing search puts him.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "hero/Character.h"
#include "hero/spells/KorvelFlight.h"
#include "platform/core/SceneLoader.h"

namespace {
nlohmann::json Block(int id, float x, float y, float w, float h) {
    return {{"id", id},
            {"name", "Block " + std::to_string(id)},
            {"tag", "Ground"},
            {"layer", "Ground"},
            {"position", {x, y}},
            {"scale", {w, h, 1}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}}}};
}
}  // namespace

TEST(RamDash, LandingSearchTable) {
    // The ground runs from x = -4 to 16 with its top at 0. The search tries hero + 7.5, then 1/30 of the way
    // less each time, for a point with ground within 2 below and nothing within 2 above.
    struct Case {
        const char* what;
        float from;
        nlohmann::json extra;
        float landsAt;
    } cases[] = {
        {"open ground", 0, nlohmann::json::array(), 7.5f},
        {"open ground up to its end", 8, nlohmann::json::array(), 15.5f},
        {"the end close ahead", 15.2f, nlohmann::json::array(), 15.7f},
        {"a ceiling over the far candidates", 0, nlohmann::json::array({Block(900, 7.5f, 2.05f, 2.5f, 0.1f)}),
         6.0f},
        {"a wall 6 ahead", 0, nlohmann::json::array({Block(900, 6.5f, 1.5f, 1, 3)}), 2.5f},
    };
    for (const auto& c : cases) {
        nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
        for (auto& o : doc["objects"])
            if (o.value("name", "") == "Hero") {
                o["template"] = "templates/heroes/Korvel";
                o["position"] = {c.from, 0.02};
            }
        for (const auto& o : c.extra) doc["objects"].push_back(o);
        TestGame game;
        game.LoadSceneText(doc.dump(), "flat_ground");
        game.Run(0.5);
        Character* hero = Character::activeCharacter.get();
        ASSERT_TRUE(hero && hero->grounded()) << c.what;
        ASSERT_TRUE(hero->facedRight()) << c.what;
        float x0 = hero->transform()->position().x;
        ASSERT_NEAR(x0, c.from, 0.05f) << c.what;
        hero->SetEnergy(50);
        auto* dash = game.Find<KorvelFlight>();
        ASSERT_TRUE(dash) << c.what;
        game.Press("L").Run(dash->punchDelay + 0.1).Release("L").Step(2);
        EXPECT_EQ(hero->energy(), 50 - dash->energyUsage) << c.what;
        EXPECT_NEAR(hero->transform()->position().x - x0, c.landsAt - c.from, 0.06f) << c.what;
    }
}
