// Sounds the world plays for the hero: the older hero's pick-up and jump sounds, a bonfire's crackle by
// distance.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "hero/Hero.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneLoader.h"
#include "services/sound/SoundQuester.h"

namespace {
// The recording backend is reached through a pointer that is not checked, so the tests rely on one
// being installed.
RecordingAudioBackend& Audio() { return *AudioSystem::Get().recording(); }

TestGame& Level(TestGame& game, const nlohmann::json& extra) {
    // The extra objects join the scene before it loads, so they start together with the ground and
    // the hero.
    nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
    for (const auto& o : extra) doc["objects"].push_back(o);
    game.LoadSceneText(doc.dump(), "flat_ground");
    return game;
}

// A falling body carrying a pick-up component, dropped into the sound player's trigger (x 7 to 9).
nlohmann::json Falling(int id, const char* kind, float x) {
    // The component's type also serves as the object's name. The body starts at y 3, above the
    // trigger, so it enters by falling instead of starting inside.
    return {{"id", id},
            {"name", kind},
            {"position", {x, 3}},
            {"components",
             {{{"type", "Rigidbody2D"}}, {{"type", "CircleCollider2D"}, {"radius", 0.2}}, {{"type", kind}}}}};
}
}  // namespace

TEST(PickupSounds, EachPickupThatEntersPlaysItsClipOnce) {
    TestGame game;
    // The trigger covers x 7 to 9 and y 0 to 1. The bodies are 0.4 wide and at least 0.5 apart, so
    // they fall side by side without touching. Four different clips are assigned, so a pick-up
    // that played another's clip would leave one count at 0 and another at 2.
    Level(game, nlohmann::json::array({{{"id", 900},
                                        {"name", "Pick-up Sounds"},
                                        {"position", {8, 0.5}},
                                        {"components",
                                         {{{"type", "BoxCollider2D"}, {"size", {2, 1}}, {"isTrigger", true}},
                                          {{"type", "AudioSource"}},
                                          {{"type", "Moneysound"},
                                           {"Coins", "coin"},
                                           {"Hearth", "hit"},
                                           {"Energy", "click"},
                                           {"ShootSound4", "land"}}}}},
                                       Falling(901, "OneCoin", 7.2f),
                                       Falling(902, "Hearth", 7.7f),
                                       Falling(903, "BigEnergy", 8.3f),
                                       Falling(904, "Finish", 8.8f)}));
    game.Run(2.5);
    for (const char* clip : {"coin", "hit", "click", "land"})
        EXPECT_EQ(Audio().Count("play", clip), 1) << clip;
    EXPECT_EQ(Audio().Count("play", "jump"), 0);
}

TEST(PickupSounds, TheOlderHerosJumpPlaysOnTheScenesPickupSoundPlayer) {
    TestGame game("legacy_test");
    game.Run(0.5);
    // Counts are compared with a reading taken just before the tap, so earlier sounds do not
    // matter.
    int before = Audio().Count("play", "jump");
    game.Tap("Space").Run(0.3);
    EXPECT_EQ(Audio().Count("play", "jump"), before + 1);
    // Without the player in the scene the jump is silent.
    GameObject* sounds = game.Object("Pick-up Sounds");
    // Without this check a renamed object would leave the sound player in place and the silence
    // below would test nothing.
    ASSERT_TRUE(sounds);
    Destroy(sounds);
    // The pause gives the first jump time to end, so the second tap meets a hero who can jump
    // again.
    game.Run(1.5);
    before = Audio().Count("play", "jump");
    game.Tap("Space").Run(0.3);
    EXPECT_EQ(Audio().Count("play", "jump"), before);
}

// The listener entry's multiply: 1.05 at the fire, 0.05 at 13 units, nothing beyond.
TEST(BonfireSound, GrowsLouderAsTheHeroComesNear) {
    // The expected values follow 1.05 - distance / 13: at 6.5 this gives 0.55 and at 13 it gives
    // 0.05. At 13.2 the formula would still give about 0.035, so the expected 0 shows a cut-off
    // past 13 rather than a fade to nothing.
    struct Case {
        float distance;
        float multiply;
    } cases[] = {{0, 1.05f}, {6.5f, 0.55f}, {13, 0.05f}, {13.2f, 0}};
    for (const auto& c : cases) {
        TestGame game;
        Level(game, nlohmann::json::array(
                        {{{"id", 900},
                          {"name", "Bonfire"},
                          {"position", {0, 20}},
                          {"components",
                           {{{"type", "AudioSource"}, {"clip", "drip"}},
                            {{"type", "SoundQuester"}, {"listeners", {{{"title", "fire"}, {"source", 900}}}}},
                            {{"type", "kostersound"}, {"fireSound", 900}}}}}}));
        game.Run(0.3);
        // The hero's position is read after he has had time to settle, so the fire is placed from
        // where he really stands.
        Vector3 hero = Hero::Position(Hero::Active());
        // The fire shares the hero's x and is raised by the distance alone, which makes the gap
        // between them exactly the case's value.
        game.Object("Bonfire")->transform()->SetPosition({hero.x, hero.y + c.distance, 0});
        // The multiply is not updated by moving the object; the components need steps to measure
        // the new distance.
        game.Step(3);
        auto* quester = game.Object("Bonfire")->GetComponent<SoundQuester>();
        EXPECT_NEAR(quester->listeners.front().multiply, c.multiply, 1e-3) << c.distance;
    }
}
