/*
 * Loads small scenes around the sound manager and checks its fade, its muting, its one-shot lines
 * and the fall-off with distance. Settings and the hero's position are put in place first, then
 * the scene loads, frames are stepped, and the outcome is read from the manager's `ve` (effects)
 * and `vm` (music), from the audio sources or from the recording backend. The hero callback and
 * the list of live lines are shared between games, so they have to be reset. Volumes start silent
 * and fade in, which is why several tests first run four seconds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestGame.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "services/common/SmartMath.h"
#include "services/settings/SettingsPackage.h"
#include "services/sound/SoundQuester.h"
#include "services/sound/TotalSound.h"
#include "ui/UIGameInventory.h"
#include "ui/UIPauseManager.h"

namespace {

// A level with the sound manager, a pause window and a bag; the hero stands at (3, 1) while `hero` is set.
const char* kLevel = R"({"objects": [
  {"id": 1, "name": "Sound", "components": [{"type": "TotalSound"}]},
  {"id": 2, "name": "Pause", "components": [{"type": "UIPauseManager", "window": 3}]},
  {"id": 3, "name": "PauseWindow", "active": false},
  {"id": 4, "name": "Bag", "components": [{"type": "UIGameInventory", "inventoryField": 5}]},
  {"id": 5, "name": "BagField", "active": false},
  {"id": 6, "name": "Music", "components": [
    {"type": "AudioSource", "clip": "music_menu", "loop": true, "music": true},
    {"type": "SoundQuester", "listeners": [{"title": "music", "source": 6, "musicSound": true, "multiply": 0.5}]}]}
]})";

// Without a pause manager the effects volume stays at 0, so this scene suits only checks that do
// not read it.
const char* kMenu = R"({"objects": [{"id": 1, "name": "Sound", "components": [{"type": "TotalSound"}]}]})";

// Settings and the hero's position are set before the scene loads, so its components find them
// from the start. The default volumes differ, 0.4 for effects and 0.6 for music, so a check can
// tell which of the two it is seeing.
struct SoundGame {
    TestGame game;
    explicit SoundGame(const char* scene, bool hero = true, float effects = 0.4f, float music = 0.6f) {
        SettingsData data = SettingsPackage::Load();
        data.volVolume = effects;
        data.musicVolume = music;
        SettingsPackage::Save(data);
        if (hero) SmartMath::characterPosition = [] { return std::optional<Vector2>(Vector2{3, 1}); };
        game.LoadSceneText(scene);
    }
    // This body runs before `game` is destroyed, so the hero goes before the scene does. Tests
    // that pass `hero = false` depend on the reset, because the constructor does not clear the
    // callback itself.
    ~SoundGame() { SmartMath::characterPosition = nullptr; }
    TotalSound& sound() { return *game.Find<TotalSound>(); }
    RecordingAudioBackend& backend() { return *AudioSystem::Get().recording(); }
};

// Steps frames until the fade factor moves; false when it did not within a second.
bool NextPhysicsStep(TestGame& game, float& factor) {
    // A frame need not contain a physics step, so the factor may stay equal for a while. The exact
    // comparison needs a fade that is still moving: once the factor has settled the result is
    // false, and `factor` holds the last value read.
    const float before = game.Find<TotalSound>()->upDownPercent;
    for (int i = 0; i < 60; ++i) {
        game.Step();
        factor = game.Find<TotalSound>()->upDownPercent;
        if (factor != before) return true;
    }
    return false;
}

}  // namespace

TEST(SoundManager, FadesInFromCreationAndOutOnRequest) {
    SoundGame g(kLevel);
    TotalSound& s = g.sound();
    EXPECT_FLOAT_EQ(s.upDownPercent, -0.05f);
    EXPECT_EQ(s.ve, 0.f);

    float factor = 0;
    ASSERT_TRUE(NextPhysicsStep(g.game, factor));
    // -0.05 + (1 + 0.05) * 0.08 = 0.034, so effects come to 0.4 * 0.034 = 0.0136 and music to 0.6
    // * 0.034 = 0.0204.
    EXPECT_NEAR(factor, 0.034f, 1e-6f) << "first step of 0.02 s moves 8% of the way from -0.05";
    EXPECT_NEAR(s.ve, 0.4f * factor, 1e-6f);
    EXPECT_NEAR(s.vm, 0.6f * factor, 1e-6f);

    g.game.Run(4);
    EXPECT_GT(s.upDownPercent, 0.999f);
    EXPECT_LT(s.upDownPercent, 1.f) << "approaches full without reaching it";
    EXPECT_NEAR(s.ve, 0.4f, 1e-3f);

    TotalSound::MakeSoundDown();
    int steps = 0;
    // Four seconds of fade-in end close enough to 1 for the model to start there. The fade-out
    // aims at -0.5, not 0, so it crosses zero instead of creeping towards it: after n steps the
    // model is 1.5 * 0.92^n - 0.5, about 0.007 at step 13 and -0.033 at step 14.
    float model = 1;
    while (s.upDownPercent > 0 && NextPhysicsStep(g.game, factor)) {
        ++steps;
        model += (-0.5f - model) * 0.08f;
        // The step that crosses zero is counted, but its factor is not compared; only the audible
        // part of the curve is held to the model.
        if (model > 0) {
            EXPECT_FLOAT_EQ(factor, model) << "step " << steps;
        }
    }
    EXPECT_EQ(steps, 14) << "silent from the 14th step on";
    g.game.Run(1);
    EXPECT_EQ(s.ve, 0.f);
    EXPECT_EQ(s.vm, 0.f) << "a fade-out lasts for the rest of the scene";
}

TEST(SoundManager, FixedVolumesFollowOnlyTheFade) {
    SoundGame g(kLevel);
    g.sound().useDefaulSet = true;
    g.game.Run(4);
    EXPECT_NEAR(g.sound().ve, g.sound().upDownPercent, 1e-6f);
    EXPECT_NEAR(g.sound().vm, g.sound().upDownPercent, 1e-6f);
}

TEST(SoundManager, EffectsMuteWhilePausedOrInTheBagButMusicPlaysOn) {
    SoundGame g(kLevel);
    g.game.Run(4);
    auto* music = g.game.Object("Music")->GetComponent<AudioSource>();
    EXPECT_NEAR(music->volume, 0.6f * 0.5f, 1e-3f) << "the line's multiplier scales the music volume";

    UIPauseManager::SetPaused(true);
    g.game.Run(0.1);
    EXPECT_EQ(g.sound().ve, 0.f);
    EXPECT_NEAR(g.sound().vm, 0.6f, 1e-3f);
    EXPECT_NEAR(music->volume, 0.3f, 1e-3f);
    // Unpausing brings effects back without a new fade-in. A fade begun again would be at about
    // 0.31 after these 0.1 s (five steps of 0.02 s), which gives a volume near 0.12 instead of
    // 0.4.
    UIPauseManager::SetPaused(false);
    g.game.Run(0.1);
    EXPECT_NEAR(g.sound().ve, 0.4f, 1e-3f);

    g.game.Object("BagField")->SetActive(true);
    g.game.Run(0.1);
    EXPECT_EQ(g.sound().ve, 0.f);
    EXPECT_NEAR(g.sound().vm, 0.6f, 1e-3f);
}

TEST(SoundManager, SceneWithoutPauseWindowSilencesEffectsButNotMusic) {
    const char* menu = R"({"objects": [
      {"id": 1, "name": "Sound", "components": [{"type": "TotalSound"}]},
      {"id": 2, "name": "Click", "components": [
        {"type": "AudioSource", "clip": "hit", "playOnAwake": false},
        {"type": "SoundQuester", "listeners": [{"title": "click", "source": 2}]}]},
      {"id": 3, "name": "Music", "components": [
        {"type": "AudioSource", "clip": "music_menu", "loop": true, "music": true},
        {"type": "SoundQuester", "listeners": [{"title": "music", "source": 3, "musicSound": true}]}]}
    ]})";
    SoundGame g(menu);
    g.game.Run(4);
    ASSERT_TRUE(UIPauseManager::IsActive()) << "no pause manager counts as paused";
    EXPECT_EQ(g.sound().ve, 0.f);
    EXPECT_EQ(g.game.Object("Click")->GetComponent<AudioSource>()->volume, 0.f)
        << "an effects line is silent";
    EXPECT_NEAR(g.game.Object("Music")->GetComponent<AudioSource>()->volume, 0.6f, 1e-3f) << "music plays on";
}

TEST(SoundManager, PlayAroundSoundsAtTheHeroWithTheStoredVolume) {
    SoundGame g(kLevel);
    g.game.Run(4);
    SoundQuester* line = TotalSound::PlayAround("Hit", "hit", 0.9f);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject()->name, "SO_Hit");
    EXPECT_EQ(line->listeners.at(0).title, "OS: Hit");
    EXPECT_FLOAT_EQ(line->transform()->position().x, 3.f);
    EXPECT_FLOAT_EQ(line->transform()->position().y, 1.f);
    g.game.Step(3);
    auto playing = g.backend().Playing("hit");
    ASSERT_EQ(playing.size(), 1u) << "the late restart replaces the first start";
    EXPECT_NEAR(playing[0]->params.volume, 0.4f, 1e-3f) << "the effects volume, not the volume asked for";

    std::string line0 = line->VolumeLine();
    EXPECT_EQ(line0.rfind("OS: Hit: 0.4", 0), 0u) << line0;
    EXPECT_NE(line0.find(" [True]; "), std::string::npos) << line0;

    // The line's object is destroyed during this run, so `line` must not be used afterwards; the
    // check looks the object up by name instead.
    g.game.Run(0.5);
    EXPECT_EQ(g.game.Object("SO_Hit"), nullptr) << "the line lives as long as its clip";
}

TEST(SoundManager, PlayAroundNeedsAHeroAndAClip) {
    {
        SoundGame g(kLevel, false);
        g.game.Step();
        EXPECT_EQ(TotalSound::PlayAround("Hit", "hit", 1), nullptr);
        g.game.Step(2);
        EXPECT_EQ(g.game.Object("SO_Hit"), nullptr);
        EXPECT_TRUE(g.backend().Playing().size() <= 1u);
    }
    SoundGame g(kLevel);
    g.game.Step();
    EXPECT_EQ(TotalSound::PlayAround("Hit", "", 1), nullptr);
    EXPECT_EQ(TotalSound::PlayAround("Hit", "no_such_sound", 1), nullptr);
}

TEST(SoundManager, SameNameCutsTheOlderLineATenthLater) {
    SoundGame g(kLevel);
    g.game.Run(1);
    SoundQuester* first = TotalSound::PlayAround("Step", "music_menu", 1);
    ASSERT_NE(first, nullptr);
    g.game.Step();
    // A `Ref` turns false once its object is destroyed, which the raw pointer cannot tell. The
    // name is no help either, since both lines are called `SO_Step`.
    Ref<SoundQuester> older(first);
    ASSERT_NE(TotalSound::PlayAround("Step", "music_menu", 1), nullptr);
    g.game.Run(0.05);
    EXPECT_TRUE(older) << "still there before 0.1 s";
    g.game.Run(0.1);
    EXPECT_FALSE(older);
    EXPECT_NE(g.game.Object("SO_Step"), nullptr);
}

TEST(SoundManager, CoinLinesAreLimitedByClipLength) {
    // The limit is 7 divided by the clip length, rounded with halves going to the even number. A
    // line is refused only when the live count is above the limit, so at 0.5 s 14 live lines still
    // pass and 15 do not. A length of 0 acts as 0.01 s, which gives 7 / 0.01 = 700 and keeps the
    // division finite.
    struct Case {
        float length;
        int live;
        bool refused;
    } cases[] = {
        {0.5f, 14, false}, {0.5f, 15, true},   // 7 / 0.5 = 14
        {2.f, 4, false},   {2.f, 5, true},     // 3.5 rounds to 4
        {14.f, 0, false},  {14.f, 1, true},    // 0.5 rounds to 0
        {0.f, 1, false},   {0.f, 700, false},  // a clip without length has the shortest length
        {0.f, 701, true},
    };
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(kMenu);
        // The list is static and outlives each `TestGame`, so entries left by the previous case
        // would be counted in this one.
        TotalSound::overallSoundLines.clear();
        for (int i = 0; i < c.live; ++i)
            TotalSound::overallSoundLines.push_back(
                Ref<SoundQuester>(GameObject::Create("SO_Coins")->AddComponent<SoundQuester>()));
        EXPECT_EQ(TotalSound::InUsed("Coins", c.length), c.refused)
            << c.length << " s, " << c.live << " live";
        EXPECT_FALSE(TotalSound::InUsed("Gem", c.length)) << "other names do not count";
    }
    TotalSound::overallSoundLines.clear();
}

TEST(SoundManager, CoinSoundsOverlapWithVariedPitchAndGoneLinesAreCleanedUp) {
    SoundGame g(kLevel);
    g.game.Run(1);
    TotalSound::overallSoundLines.clear();
    SoundQuester* a = TotalSound::PlayAround("Coins", "coins_pickup", 1);
    SoundQuester* b = TotalSound::PlayAround("Coins", "coins_pickup", 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    g.game.Step();
    EXPECT_EQ(g.game.FindAll<SoundQuester>().size(), 3u) << "coin lines do not cut each other";
    for (auto* line : {a, b}) {
        float pitch = line->GetComponent<AudioSource>()->pitch;
        EXPECT_GE(pitch, 0.95f);
        EXPECT_LE(pitch, 1.05f);
    }
    EXPECT_EQ(TotalSound::overallSoundLines.size(), 2u);
    // Eleven seconds outlast both coin clips and are sure to include one clean-up.
    g.game.Run(11);
    EXPECT_TRUE(TotalSound::overallSoundLines.empty()) << "the ten-second clean-up drops gone lines";
}

TEST(SoundManager, DistanceFallOffOfAListener) {
    // The hero at (3, 1) hears from two units higher, at (3, 3). The volume is 0.4 * (1 - d /
    // distance): a point at y = 8 is 5 away, so a range of 10 gives 0.4 * 0.5 = 0.2. With a range
    // of 0, a point right at the ear would mean 0 / 0, hence the check for NaN below.
    struct Case {
        float pointX, pointY, distance, volume;
    } cases[] = {
        {3, 3, 10, 0.4f},  // at the hero's ear: full
        {3, 8, 10, 0.2f},  // half way
        {3, 13, 10, 0.f},  // exactly at the distance: silent
        {3, 3, 0, 0.4f},   // no range counts as the shortest: full only right at the ear
        {3, 4, 0, 0.f},    // and silent a step away, never NaN
    };
    for (const auto& c : cases) {
        SoundGame g(kMenu);
        GameObject* point = GameObject::Create("Point");
        point->transform()->SetPosition({c.pointX, c.pointY, 0});
        GameObject* go = GameObject::Create("Drip");
        SoundListener l("drip", Ref<AudioSource>(go->AddComponent<AudioSource>()), false, 1);
        l.useDistanceRate = true;
        l.pointOfRate = Ref<Transform>(point->transform());
        l.distance = c.distance;
        l.SetVolume(0.4f);
        EXPECT_FALSE(std::isnan(l.source->volume));
        EXPECT_NEAR(l.source->volume, c.volume, 1e-4f) << c.pointY << " " << c.distance;
    }
}

TEST(SoundManager, NamedSoundsOfThePlayersLoad) {
    TestGame game;
    for (const char* name : {"portal_open", "portal_close", "drip", "coins_pickup"}) {
        auto clip = AudioClip::Load(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 1.5f) << name;
    }
}
