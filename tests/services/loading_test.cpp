/*
 * Drives scene loading, the tips on the loading screen and the packed scene state, frame by frame.
 * A load request shows the loading scene, sits through fixed waits, then brings in the wanted
 * scene and removes its own loader object. A static flag marks a load in progress and turns away
 * further requests, so it has to be cleared however a load ends. The tips and the packed state
 * pass through the prefs, which the tests read and damage directly.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/loading/LoadingClips.h"
#include "services/loading/LoadingSceneBar.h"
#include "services/loading/LoadingSceneManager.h"
#include "world/SmartPackerHandler.h"
#include "world/SmartPackerManager.h"

namespace {
// One named object is enough to tell later whether a refused request left the starting scene in
// place.
const char* kScene = R"({"objects": [{"name": "Here"}]})";

// There may be no active scene at the moment of asking, so the pointer is checked before its name
// is read. The predicates passed to RunUntil rely on this.
std::string Active() { return SceneManager::GetActiveScene() ? SceneManager::GetActiveScene()->name() : ""; }

struct Loader : ::testing::Test {
    void SetUp() override {
        // The flag is static and outlives a game. If a test ended in the middle of a load, the
        // next test's first request would be ignored without this reset.
        LoadingSceneManager::loadingInProgress = false;
        game.LoadSceneText(kScene).Step();
    }
    void TearDown() override { Device::Reset(); }
    TestGame game;
};

// 0.5 s, the 6 s countdown and 3 s more, at 1/60 s a frame, before the requested scene starts loading.
constexpr int kWaitFrames = int((0.5 + 6.0 + 3.0) * 60);

TEST_F(Loader, EveryLoadShowsTheLoadingSceneForTheFixedWaitsThenTheScene) {
    Time::SetTimeScale(0);  // left behind by an older menu: the waits run on real time all the same
    LoadingSceneManager::LoadScene(TestGame::SceneNumber("hero_test"));
    game.Step(3);
    EXPECT_EQ(Active(), "LoadingScene");
    ASSERT_NE(LoadingSceneBar::loadBar, nullptr);
    EXPECT_FLOAT_EQ(LoadingSceneBar::loadBar->image->fillAmount, 0.f);
    // Frame 43 is about 0.72 s in, past the first half second but still early in the countdown, so
    // the bar stands at its first mark.
    game.Step(40);
    EXPECT_FLOAT_EQ(LoadingSceneBar::loadBar->image->fillAmount, 0.1f) << "after the first half second";
    // Brings the total to 3 + 40 + 520 = 563 frames, just short of the 570 that the waits take.
    // The check after it therefore catches a level that arrives early, and the 60 frames after
    // that catch one that arrives late.
    game.Step(kWaitFrames - 50);
    EXPECT_EQ(Active(), "LoadingScene") << "the level must not arrive before the waits are over";
    EXPECT_TRUE(game.RunUntil([] { return Active() == "hero_test"; }, 60));
    EXPECT_EQ(SceneManager::GetSceneByName("LoadingScene"), nullptr);
    EXPECT_EQ(LoadingSceneManager::lastLoadedScene, TestGame::SceneNumber("hero_test"));
    game.Step(10);
    EXPECT_EQ(game.Object("LoadingManager"), nullptr) << "the loader object goes when the load ends";
    // Puts the scale back so that later tests run on normal time.
    Time::SetTimeScale(1);
}

// A delayed request claims the loader as soon as it is made, before its delay has run. Both later
// requests, one immediate and one delayed, must leave the first target in place.
TEST_F(Loader, RequestsDuringADelayedLoadAreIgnored) {
    LoadingSceneManager::LoadScene(TestGame::SceneNumber("hero_test"), 0.5f);
    EXPECT_TRUE(LoadingSceneManager::loadingInProgress);
    LoadingSceneManager::LoadScene(TestGame::SceneNumber("sandbox"));
    LoadingSceneManager::LoadScene(TestGame::SceneNumber("sandbox"), 0.1f);
    EXPECT_EQ(LoadingSceneManager::lastLoadedScene, TestGame::SceneNumber("hero_test"));
    // The margin of 200 frames covers the 30 frames of the half-second delay and the load itself.
    EXPECT_TRUE(game.RunUntil([] { return Active() == "hero_test"; }, kWaitFrames + 200));
    game.Step(5);
    EXPECT_FALSE(LoadingSceneManager::loadingInProgress);
    EXPECT_EQ(game.FindAll<LoadingSceneManager>().size(), 0u);
}

TEST_F(Loader, ANumberTheBuildDoesNotHoldIsRefusedAndTheSceneStays) {
    // A known starting value shows that a refused number is not recorded either.
    LoadingSceneManager::lastLoadedScene = 0;
    LoadingSceneManager::LoadScene(99);
    LoadingSceneManager::LoadScene(-1, 0.5f);
    game.Step(5);
    EXPECT_NE(game.Object("Here"), nullptr);
    EXPECT_FALSE(LoadingSceneManager::loadingInProgress);
    EXPECT_EQ(LoadingSceneManager::lastLoadedScene, 0);
    EXPECT_TRUE(game.Logged("No scene number 99"));
}

// The limit is inclusive: 2700 MB already gets 60 frames a second and 2699 MB gets 30. The cases
// load different scenes because RunUntil would otherwise succeed at once on the scene left by the
// case before.
TEST_F(Loader, FrameRateFollowsTheDeviceMemory) {
    struct Case {
        int mb, fps;
        const char* name;
    } cases[] = {{2699, 30, "sandbox"}, {2700, 60, "hero_test"}};
    for (const auto& [mb, fps, name] : cases) {
        Device::SetSystemMemoryMB(mb);
        LoadingSceneManager::LoadScene(TestGame::SceneNumber(name));
        EXPECT_TRUE(game.RunUntil([n = std::string(name)] { return Active() == n; }, kWaitFrames + 200));
        game.Step(5);
        EXPECT_EQ(Device::TargetFrameRate(), fps) << mb << " MB";
    }
}

// Three tips, each with its own texts; which one shows and what is stored next.
TEST(LoadingTips, CycleThroughTheTipsAndSurviveBadStoredValues) {
    TestGame game;
    // Each call loads the loading scene afresh, since a tip is picked when the scene starts, and
    // returns the tip shown.
    auto show = [&]() {
        game.LoadScene("LoadingScene").Step();
        return game.Find<LoadingClips>()->currentID;
    };
    std::vector<int> shown, stored;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(show());
        stored.push_back(Prefs::GetInt("LoadingClipID"));
    }
    // The stored number is the next tip, not yet wrapped. After tip 2 it is 3, which is one past
    // the last tip, so the next start shows tip 0 and stores 1. The values 7 and -4 below take the
    // same way back.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 3, 1, 2}));
    for (int bad : {7, -4}) {
        Prefs::SetInt("LoadingClipID", bad);
        EXPECT_EQ(show(), 0) << bad;
        EXPECT_EQ(Prefs::GetInt("LoadingClipID"), 1) << bad;
    }
}

// The code decides before the id does: "ko" is stored with the Russian id 1 and still gives the
// Korean tip.
TEST(LoadingTips, TheTipSpeaksThePlayersLanguage) {
    struct Case {
        const char* code;
        int lang;
        const char* expect;
    } cases[] = {
        {"ru", 1, "Зелья в сумке"}, {"en", 0, "Potions in your bag"}, {"de", 0, "Tränke in deiner Tasche"},
        {"ko", 1, "가방 속 물약"},  {"xx", 0, "Potions in your bag"},  // no slot: the two-way text stays
    };
    for (const auto& c : cases) {
        TestGame game;
        Prefs::SetInt("firstLoad", 100);  // settings already made: a first run would reset them
        Prefs::SetString("gameLangStr", c.code);
        Prefs::SetInt("gameLang", c.lang);
        game.LoadScene("LoadingScene").Step();
        const std::string& text = game.Find<LoadingClips>()->text->text;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and the tip may go on after it.
        EXPECT_EQ(text.rfind(c.expect, 0), 0u) << c.code << ": " << text;
    }
}

TEST(PackedState, RoundTripWhenSwitchedOnAndLinksAreStable) {
    // A link comes from a position after rounding, so tiny differences give the same link. The
    // coordinates are not interchangeable: (1, 2) and (2, 1) differ.
    EXPECT_EQ(SmartPackerHandler::LinkOf({1.005f, -2.5f}), SmartPackerHandler::LinkOf({1.0049f, -2.5f}));
    EXPECT_NE(SmartPackerHandler::LinkOf({1.f, 2.f}), SmartPackerHandler::LinkOf({2.f, 1.f}));
    EXPECT_EQ(SmartPackerHandler::StableHash("a"), 0xe40c292cu) << "the same hash in every run";

    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Packer", "components": [{"type": "SmartPackerManager"}]},
      {"name": "Slime", "position": [3, 1, 0], "components": [{"type": "SmartPackerHandler"}]},
      {"name": "Bat", "position": [5, 2, 0], "components": [{"type": "SmartPackerHandler"}]}]})")
        .Step();
    // The switch is static and has to be on before the packer and the handlers begin. It is turned
    // off again at the end of the test.
    SmartPackerManager::USE_PACKAGE_SYSTEM = true;
    auto* packer = game.Find<SmartPackerManager>();
    packer->Begin();
    // Both handlers read and write this one number through their callbacks, so the save picks up
    // 40 and the restore has to go through setHealth.
    int hp = 40;
    for (const char* name : {"Slime", "Bat"}) {
        auto* h = game.Object(name)->GetComponent<SmartPackerHandler>();
        h->health = [&hp] { return hp; };
        h->setHealth = [&hp](int v) { hp = v; };
        h->Begin(true, {0, 0});
    }
    // The slime moves after it has begun, but its link stays that of the starting place (3, 1).
    // That is how a saved entry finds its object again in a newly loaded scene.
    game.Object("Slime")->transform()->SetPosition({4, 1, 0});
    Destroy(game.Object("Bat"));
    game.Step();
    packer->Save();
    std::string text = Prefs::GetString("SaveString");
    // An object still present is saved as link, x, y and health, here 4, 1 and 40. A destroyed one
    // leaves a "kill" entry with its link alone.
    EXPECT_EQ(text,
              "obj:" + SmartPackerHandler::LinkOf({3, 1}) +
                  ":4:1:40|kill:" + SmartPackerHandler::LinkOf({5, 2}) +
                  "|meta-coins:0:0|meta-enemies:0:0|meta-items:0:0|meta-secrets:0:0|meta-state:0:0:0:0");

    // Position and health are changed first, so the restored values cannot be mistaken for ones
    // that were never touched.
    game.Object("Slime")->transform()->SetPosition({3, 1, 0});
    hp = 100;
    packer->ApplyString();
    EXPECT_EQ(game.Object("Slime")->transform()->position().x, 4.f);
    EXPECT_EQ(hp, 40);
    EXPECT_EQ(Prefs::GetString("SaveString"), "") << "a restore consumes the string";

    SmartPackerManager::USE_PACKAGE_SYSTEM = false;
    packer->Save();
    EXPECT_EQ(Prefs::GetString("SaveString"), "") << "switched off, nothing is written";
}
}  // namespace

// Destroying the loader stops its waits, so the code at their end never runs. The flag has to be
// cleared by the removal itself, or each later request would count as a duplicate.
TEST_F(Loader, ALoaderRemovedMidWaitDoesNotRefuseLaterLoads) {
    LoadingSceneManager::LoadScene(TestGame::SceneNumber("hero_test"), 1.0f);
    // Two frames into a wait of one second, so the loader is certainly still there.
    game.Step(2);
    EXPECT_TRUE(LoadingSceneManager::loadingInProgress);
    auto loaders = game.FindAll<LoadingSceneManager>();
    ASSERT_EQ(loaders.size(), 1u);
    Destroy(loaders[0]->gameObject());
    game.Step(2);
    EXPECT_FALSE(LoadingSceneManager::loadingInProgress);
    LoadingSceneManager::LoadScene(TestGame::SceneNumber("hero_test"), 0.1f);
    game.Step(2);
    EXPECT_EQ(game.FindAll<LoadingSceneManager>().size(), 1u) << "the next timed load starts";
}
