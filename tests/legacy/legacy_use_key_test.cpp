#include <gtest/gtest.h>

#include "TestGame.h"
#include "legacy/Character2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "world/Interactable.h"

namespace {
// An area to stand in and use, counting its uses.
class UseProbe : public Interactable {
public:
    int uses = 0;
    void OnReactionEnter() override { ++uses; }
};
}  // namespace

// The legacy hero uses the area he stands in with E; elsewhere E does nothing.
TEST(LegacyHeroUseKey, EUsesTheAreaHeStandsInAndNothingOutsideIt) {
    TestGame game("legacy_test");
    game.Run(0.2);
    auto* hero = game.Find<legacy::Character2>();
    ASSERT_TRUE(hero);
    GameObject* area = Instantiate(Template{"templates/test/UseArea"}, {-50, 40, 0});
    ASSERT_TRUE(area);
    auto* probe = area->AddComponent<UseProbe>();
    probe->type = ReactionType::TRIGGER;
    probe->layer = ReactionLayer::ALL;
    game.Step(2);

    game.Tap("E").Step(2);
    EXPECT_EQ(probe->uses, 0) << "no area in use";

    area->transform()->SetPosition(hero->transform()->position());
    game.Step(3);
    ASSERT_EQ(Interactable::inUse.get(), probe);
    game.Tap("E").Step(2);
    EXPECT_EQ(probe->uses, 1);
    game.Step(10);
    EXPECT_EQ(probe->uses, 1) << "one press, one use";

    area->transform()->SetPosition({-50, 40, 0});
    game.Step(3);
    game.Tap("E").Step(2);
    EXPECT_EQ(probe->uses, 1) << "left the area";
}
