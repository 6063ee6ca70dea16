#include <gtest/gtest.h>

#include "ArenaRun.h"
#include "Levels.h"
#include "enemies/bosses/BossUbrek.h"

namespace {
// What is left of his stun, read as the dump reads it.
float StunLeft(BossUbrek* ubrek) {
    const Component* c = ubrek;
    const TypeInfo* t = TypeRegistry::Get().Find(*c);
    return t->FindField("stunTime")->write(static_cast<const void*>(c)).get<float>();
}
}  // namespace

// Ubrek's nest on easy, as Talvek: the approach, the fight through both stages (he is hurt only while the
// trap's stun holds him), the exit and the map.
TEST(UbrekPlaythrough, FromTheSpawnThroughHisTwoStagesToTheMap) {
    ArenaRun run{"boss_ubrek"};
    ASSERT_TRUE(run.play.hero());
    EXPECT_TRUE(run.BreakTheSecretBehindTheSpawn());
    ASSERT_TRUE(run.WalkIntoTheArena()) << "stopped at x = " << run.play.HeroAt().x;
    auto* ubrek = dynamic_cast<BossUbrek*>(run.boss());
    ASSERT_TRUE(ubrek);
    EXPECT_EQ(ubrek->MaxHealth(), 260) << "the easy template";
    EXPECT_EQ(ubrek->Stage(), 1);
    auto stunnedHit = [&](int count) {
        ASSERT_TRUE(run.play.WaitFor([&] { return StunLeft(ubrek) > 0; }, 40)) << "the trap stuns him";
        ubrek->TakeDamage(count);
    };
    stunnedHit(ubrek->CurHealth() - ubrek->MaxHealth() / 2 + 1);
    EXPECT_EQ(ubrek->Stage(), 2);
    ASSERT_TRUE(run.play.WaitFor([&] { return StunLeft(ubrek) <= 0; }, 20));
    ASSERT_TRUE(run.play.HeroAlive());
    stunnedHit(ubrek->CurHealth());
    EXPECT_TRUE(ubrek->isDead);
    ASSERT_TRUE(run.play.WaitFor([] { return !BossRoom::IsInited(); }, 3)) << "the arena ends with his body";
    ASSERT_TRUE(run.play.HeroAlive());
    run.LeaveThroughTheExit(8);
}
