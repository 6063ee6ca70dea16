/*
 * Tests the components that start sounds on their own: a board of slots, a repeating player and a
 * one-shot played on enable. Most tests use a fixture that loads a sound manager and an unpaused
 * pause manager beside the test's own objects; they then run time and count `play` events in the
 * recording backend, or live lines whose names begin with `SO_`. Enabling an object is the usual
 * trigger, so some objects start inactive and are switched on once the manager is up.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "services/common/SmartMath.h"
#include "services/settings/SettingsPackage.h"
#include "services/sound/AnimatorSoundBoard.h"
#include "services/sound/ReplaySound.h"
#include "services/sound/SoundQuester.h"
#include "services/sound/TotalSound.h"

namespace {

// A level (a pause manager, not paused); the hero stands at (0, 0), so it hears from (0, 2).
struct PlayerGame {
    TestGame game;
    // `objects` holds JSON objects separated by commas, without brackets or a leading comma, and
    // may be empty; ids 1, 900 and 901 are taken. The change speed of 1000 leaves no slow fade to
    // wait for, and `volVolume` and `volDefSlider` are both 0.5, so effects soon stand at 0.5.
    explicit PlayerGame(const std::string& objects) {
        SettingsData data = SettingsPackage::Load();
        data.volVolume = 0.5f;
        SettingsPackage::Save(data);
        SmartMath::characterPosition = [] { return std::optional<Vector2>(Vector2{0, 0}); };
        game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Sound", "components": [{"type": "TotalSound",
            "useDefaulSet": true, "volDefSlider": 0.5, "soundChangeSpeed": 1000}]},
          {"id": 900, "name": "Pause", "components": [{"type": "UIPauseManager", "window": 901}]},
          {"id": 901, "name": "PauseWindow", "active": false})" +
                           (objects.empty() ? "" : ", " + objects) + "]}");
    }
    ~PlayerGame() { SmartMath::characterPosition = nullptr; }
    RecordingAudioBackend& backend() { return *AudioSystem::Get().recording(); }
};

}  // namespace

TEST(SoundPlayers, BoardPlaysItsAwakeSlotOnly) {
    struct Case {
        int playAwake;
        int plays;
    } cases[] = {{3, 1}, {0, 0}, {11, 0}};
    for (const auto& c : cases) {
        PlayerGame g("");
        // The manager must be there before the board wakes: add the board after the scene is up.
        g.game.Run(0.1);
        TestGame& game = g.game;
        GameObject* go = GameObject::Create("Board");
        go->AddComponent<AudioSource>()->playOnAwake = false;
        // The object is off while the board is added, so the board does not wake until `playAwake`
        // and its slot are filled in.
        go->SetActive(false);
        auto* board = go->AddComponent<AnimatorSoundBoard>();
        board->playAwake = c.playAwake;
        board->clipID03 = {"hit", {}, 0.8f};
        go->SetActive(true);
        game.Step();
        EXPECT_EQ(g.backend().Count("play", "hit"), c.plays) << c.playAwake;
        for (const auto& e : g.backend().events)
            if (e.what == "play") {
                EXPECT_NEAR(e.volume, 0.5f * 0.8f, 1e-4f) << "effects volume times the slot's";
            }
    }
}

TEST(SoundPlayers, BoardVariantsNeverDrawTheLastEntry) {
    // With two or more variants the draw covers indices 0 to n - 2, so three names yield only the
    // first two. A single variant is played as it is, and the slot's own clip serves only when the
    // list is empty. Comparing whole sets also demands that each allowed name turns up, hence the
    // many draws.
    struct Case {
        std::vector<std::string> randoms;
        std::set<std::string> allowed;
    } cases[] = {
        {{}, {"hit"}},
        {{"jump"}, {"jump"}},
        {{"jump", "land"}, {"jump"}},
        {{"jump", "land", "coin"}, {"jump", "land"}},
    };
    for (const auto& c : cases) {
        AnimatorSoundBoard::AnimatorSound slot{"hit", c.randoms, 1};
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) seen.insert(slot.clip());
        EXPECT_EQ(seen, c.allowed) << c.randoms.size() << " variants";
    }
}

TEST(SoundPlayers, BoardNeedsTheSoundManager) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"id": 2, "name": "Board", "components": [
        {"type": "AudioSource", "playOnAwake": false},
        {"type": "AnimatorSoundBoard", "playAwake": 1, "clipID01": {"_clip": "hit", "volume": 1}}]}]})");
    game.Step();
    // Slot 1 is now asked for a second time, after `playAwake` on waking; without a manager
    // neither request reaches the backend.
    game.Object("Board")->GetComponent<AnimatorSoundBoard>()->PlaySoundID01();
    EXPECT_EQ(AudioSystem::Get().recording()->Count("play", "hit"), 0);
}

TEST(SoundPlayers, ReplayPlaysItsCountAtItsIntervalAndRestartsOnEnable) {
    PlayerGame g(R"({"id": 3, "name": "Drip", "active": false, "components": [
        {"type": "AudioSource", "playOnAwake": false},
        {"type": "ReplaySound", "source": 3, "sound": "hit", "replayCount": 3}]})");
    g.game.Step();
    g.game.Object("Drip")->SetActive(true);
    g.game.Step();
    EXPECT_EQ(g.backend().Count("play", "hit"), 1) << "the first play at once";
    // No `replayDelay` is given, so this pins the default interval: the second play must come
    // about 0.95 to 1.05 s after the first. The three seconds run later leave room for a fourth
    // play, so a count of 3 shows that the replay has stopped.
    g.game.Run(0.95);
    EXPECT_EQ(g.backend().Count("play", "hit"), 1);
    g.game.Run(0.1);
    EXPECT_EQ(g.backend().Count("play", "hit"), 2);
    g.game.Run(3);
    EXPECT_EQ(g.backend().Count("play", "hit"), 3);
    EXPECT_EQ(g.game.Object("Drip")->GetComponent<ReplaySound>()->replayLeft, 0);

    g.game.Object("Drip")->SetActive(false);
    g.game.Object("Drip")->SetActive(true);
    g.game.Run(2.5);
    EXPECT_EQ(g.backend().Count("play", "hit"), 6) << "enabling again starts the count over";
}

TEST(SoundPlayers, ReplayFollowsTheHerosDistance) {
    // The ear is at (0, 2) and the default range works out at 20. At y = 12 the distance is 10,
    // giving 0.5 * (1 - 10 / 20) = 0.25; at y = 22 it is 20, giving 0. The last case lies beyond
    // the range, where the volume stays at 0 instead of turning negative.
    struct Case {
        float y;
        float volume;
    } cases[] = {{2, 0.5f}, {12, 0.25f}, {22, 0.f}, {40, 0.f}};
    for (const auto& c : cases) {
        PlayerGame g(R"({"id": 3, "name": "Drip", "position": [0, )" + std::to_string(c.y) +
                     R"(, 0], "components": [{"type": "AudioSource", "playOnAwake": false},
            {"type": "ReplaySound", "source": 3, "sound": "drip", "playAlways": true, "replayDelay": 0.5}]})");
        g.game.Run(1);
        auto* source = g.game.Object("Drip")->GetComponent<AudioSource>();
        EXPECT_NEAR(source->volume, c.volume, 1e-4f) << c.y;
        // A counted replay ends with `replayLeft` at exactly 0, so a negative value marks the
        // endless kind.
        g.game.Run(10);
        EXPECT_LT(g.game.Object("Drip")->GetComponent<ReplaySound>()->replayLeft, 0)
            << "playAlways never ends";
    }
}

TEST(SoundPlayers, ReplayAroundTheHeroKeepsOneLine) {
    PlayerGame g(R"({"id": 3, "name": "Bell", "components": [{"type": "AudioSource", "playOnAwake": false},
        {"type": "ReplaySound", "source": 3, "sound": "music_menu", "replayCount": 3, "playAround": true}]})");
    // Plays fall at about 0, 1 and 2 s, so by 2.5 s the third line has had the 0.1 s it needs to
    // cut the second.
    g.game.Run(2.5);
    int lines = 0;
    for (auto* q : g.game.FindAll<SoundQuester>()) lines += q->gameObject()->name.rfind("SO_", 0) == 0;
    EXPECT_EQ(lines, 1) << "each repetition replaces the previous one";
}

TEST(SoundPlayers, PlayAroundComponentPlaysOnEveryEnable) {
    PlayerGame g(R"({"id": 4, "name": "Chime", "active": false, "components": [
        {"type": "PlayAround", "clip": "music_menu", "volume": 1}]},
      {"id": 5, "name": "Spark", "active": false, "components": [
        {"type": "PlayAround", "clip": "music_menu", "volume": 1, "useRandomSeed": true}]})");
    g.game.Step();
    for (int i = 0; i < 2; ++i) {
        g.game.Object("Chime")->SetActive(true);
        g.game.Object("Spark")->SetActive(true);
        g.game.Step();
        g.game.Object("Chime")->SetActive(false);
        g.game.Object("Spark")->SetActive(false);
    }
    // An older line of the same name is cut only after 0.1 s, so the wait must be longer than
    // that, yet short enough for the clips to be still playing.
    g.game.Run(0.3);
    int chime = 0, spark = 0;
    for (auto* q : g.game.FindAll<SoundQuester>()) {
        const std::string& n = q->gameObject()->name;
        chime += n == "SO_Chime";
        spark += n.rfind("SO_Spark_", 0) == 0;
    }
    EXPECT_EQ(chime, 1) << "the same name cuts the earlier play";
    EXPECT_EQ(spark, 2) << "a random name of its own each time";
}

TEST(SoundPlayers, MutedReplayCountsWithoutSounding) {
    PlayerGame g(R"({"id": 3, "name": "Drip", "components": [{"type": "AudioSource", "playOnAwake": false},
        {"type": "ReplaySound", "source": 3, "sound": "drip", "replayCount": 3, "mute": true}]})");
    g.game.Run(3.5);
    EXPECT_EQ(g.backend().Count("play", "drip"), 0);
    EXPECT_EQ(g.game.Object("Drip")->GetComponent<ReplaySound>()->replayLeft, 0);
}
