/*
 * Checks how coins collected in play reach the stored bank, the integer preference coinsCollected.
 * SetToPool records the running count, SavePool merges it into the bank, and CoinsHook shows the
 * bank in a text label. A collector created by SetToPool starts from the stored bank, so the tests
 * write the preference before the collector or label can read it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TestGame.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "services/persistence/CoinsCollection.h"
#include "ui/CoinsHook.h"

namespace {
const char* kLabel = R"({"objects": [{"id": 1, "name": "Bank Label", "components": [
    {"type": "Text", "text": "?"}, {"type": "CoinsHook", "coins": 1}]}]})";
}

TEST(CoinBank, LabelShowsTheBank) {
    struct Case {
        int stored;  // -1: no bank stored
        const char* shown;
    } cases[] = {{-1, "0"}, {0, "0"}, {1250, "1250"}};
    for (const auto& c : cases) {
        TestGame game;
        // For -1 nothing is written, so the key is absent, unlike the row that stores 0; both must
        // show 0.
        if (c.stored >= 0) Prefs::SetInt("coinsCollected", c.stored);
        game.LoadSceneText(kLabel).Step();
        EXPECT_EQ(game.Find<CoinsHook>()->coins->text, c.shown);
    }
}

TEST(CoinBank, RunningCountEntersTheBankAtTheExit) {
    TestGame game;
    CoinsCollection::SavePool();
    EXPECT_FALSE(Prefs::HasKey("coinsCollected")) << "no bank object: the exit changes nothing";

    Prefs::SetInt("coinsCollected", 300);
    CoinsCollection::SetToPool(5);
    CoinsCollection::SetToPool(12);  // the latest count, not a sum
    ASSERT_TRUE(CoinsCollection::collection);
    EXPECT_EQ(CoinsCollection::collection->gameObject()->name, "CoinsCollector");
    EXPECT_EQ(CoinsCollection::collection->coinsPool, 300);
    // The bank's 300 plus the latest count of 12 gives 312; adding both counts would give 317.
    CoinsCollection::SavePool();
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 312);
}

TEST(CoinBank, PlacedBankObjectNeverLowersTheBank) {
    TestGame game;
    Prefs::SetInt("coinsCollected", 1000);
    game.LoadSceneText(R"({"objects": [{"name": "Bank", "components": [{"type": "CoinsCollection"}]}]})")
        .Step();
    CoinsCollection::SetToPool(40);
    EXPECT_EQ(CoinsCollection::collection->coinsPool, 0) << "placed in the scene, it never read the bank";
    // The collector holds 0 + 40, less than the stored 1000, so the larger value must survive the
    // save.
    CoinsCollection::SavePool();
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 1000);
}

TEST(CoinBank, SumsNearTheIntegerMaximumStayAtTheMaximum) {
    const int max = std::numeric_limits<int>::max();
    // The first row passes the maximum by one, the third lands exactly on it, and 5 + 7 = 12 shows
    // that an ordinary sum is left alone.
    struct Case {
        int bank, collected, expect;
    } cases[] = {{max - 10, 11, max}, {max, max, max}, {max - 10, 10, max}, {5, 7, 12}};
    for (const auto& c : cases) {
        TestGame game;
        Prefs::SetInt("coinsCollected", c.bank);
        CoinsCollection::SetToPool(c.collected);
        CoinsCollection::SavePool();
        EXPECT_EQ(Prefs::GetInt("coinsCollected"), c.expect) << c.bank << " + " << c.collected;
    }
}
