#include <gtest/gtest.h>

#include "hero/Character.h"
#include "hero_level.h"
#include "platform/physics/Rigidbody2D.h"
#include "ui/UIGameInventory.h"
#include "ui/UIPauseManager.h"

// The pause window and the bag hold a running hero in the frame of the key press: not one physics
// step more.
TEST(HeroHold, MenuAndBagHoldTheHeroInTheFrameOfThePress) {
    struct Case {
        const char* key;
        bool (*shown)();
    } cases[] = {{"Escape", &UIPauseManager::isPaused}, {"Tab", &UIGameInventory::IsActive}};
    for (const auto& c : cases) {
        HeroLevel level("ledge");
        level.game.Hold("D").Run(0.3);
        ASSERT_GT(level.v().x, 2.f);
        level.game.Tap(c.key).Step(1);
        ASSERT_TRUE(c.shown()) << c.key;
        EXPECT_EQ(level.hero->physics->bodyType(), RigidbodyType2D::Static) << c.key;
        float heldAt = level.x();
        level.game.Run(0.2);
        EXPECT_EQ(level.x(), heldAt) << c.key;
    }
}
