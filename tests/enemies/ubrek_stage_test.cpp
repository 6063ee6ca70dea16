#include <gtest/gtest.h>

#include "TestGame.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/BossUbrek.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"

namespace {
Character* Hero() { return Character::activeCharacter.get(); }

// The hit that takes exactly `amount` through the instant damage rule (single precision loses one on some).
int InstantHitFor(int amount) {
    for (int count = amount; count < amount + 10; ++count)
        if (Enemy::DamageTaken(count, 0) == amount) return count;
    return amount;
}
}  // namespace

// Stage two begins at half his health, not below it, reached through his damage rule as in a fight.
TEST(BossUbrekStage, AtExactlyHalfHisHealthHeFightsInStageTwo) {
    struct Case {
        int above;  // health left above half the maximum
        int stage;
    } cases[] = {{1, 1}, {0, 2}, {-1, 2}};
    for (const Case& c : cases) {
        TestGame game("boss_ubrek");
        game.Step(3);
        Vector3 t = game.Object("Arena Trigger")->transform()->position();
        Hero()->transform()->SetPosition({t.x, 0.02f, 0});
        game.Step(3);
        BossUbrek* boss = BossRoom::bossRoom->currentBoss.As<BossUbrek>().get();
        ASSERT_TRUE(boss);
        const int goal = boss->MaxHealth() / 2 + c.above;
        boss->TakeInstantDamage(InstantHitFor(boss->CurHealth() - goal));
        ASSERT_EQ(boss->CurHealth(), goal);
        EXPECT_EQ(boss->Stage(), c.stage) << c.above;
    }
}
