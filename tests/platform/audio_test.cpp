/*
 * Checks audio playback through a backend that records what it is asked to do, so no sound device
 * is needed. Speaker installs that recorder, loads a hero with a silent source and keeps pointers
 * to both. Tests call the source, step the game to move its clock, then compare the source's
 * answers with the recorder's counts and playing voices. The last test generates clips from JSON
 * and measures their samples.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/audio/AudioMixerVolumes.h"
#include "platform/audio/AudioSource.h"

namespace {
struct Speaker {
    TestGame game;
    AudioSource* source = nullptr;
    RecordingAudioBackend* rec = nullptr;
    // The backend goes in before the scene loads, so the new source plays into this recorder. The
    // audio system owns it; rec merely points to it.
    explicit Speaker(int channels = 32) {
        AudioSystem::Get().SetBackend(std::make_unique<RecordingAudioBackend>(channels));
        rec = AudioSystem::Get().recording();
        game.LoadSceneText(R"({"objects": [{"name": "Hero", "components": [
            {"type": "AudioSource", "clip": "jump", "volume": 0.5, "playOnAwake": false}]}]})");
        source = game.Find<AudioSource>();
    }
};
}  // namespace

TEST(AudioSource, PlayEndsWhenTheClipLengthHasPassed) {
    Speaker s;
    float length = s.source->clipLength();
    ASSERT_NEAR(length, 0.12f, 1e-4f);
    s.source->Play();
    EXPECT_TRUE(s.source->isPlaying());
    int frames = 0;
    while (s.source->isPlaying() && frames < 100) s.game.Step(), ++frames;
    // 0.12 s is 7.2 frames, so the clip ends on the 8th. The small subtraction keeps rounding from
    // adding a frame when a length is a whole number of frames.
    EXPECT_EQ(frames, int(std::ceil(length * 60 - 1e-4f))) << "ends on the frame its length has passed";
    EXPECT_EQ(s.rec->Count("end", "jump"), 1);
    // A clip that runs out is recorded as "end", apart from a "stop" that was asked for.
    EXPECT_EQ(s.rec->Count("stop"), 0);
}

TEST(AudioSource, StopAlsoStopsOneShotsAndVolumesCombine) {
    Speaker s;
    AudioMixerVolumes::SetEffects(0.5f);
    s.source->loop = true;
    s.source->Play();
    s.source->PlayOneShot("hit", 0.5f);
    s.source->PlayOneShot("coin");
    ASSERT_EQ(s.rec->Playing().size(), 3u);
    // Source volume 0.5 times effects volume 0.5 gives 0.25. The one-shot's own 0.5 halves that
    // again to 0.125.
    EXPECT_FLOAT_EQ(s.rec->Playing("jump")[0]->params.volume, 0.25f);
    EXPECT_FLOAT_EQ(s.rec->Playing("hit")[0]->params.volume, 0.125f);
    AudioMixerVolumes::SetEffects(1);
    s.game.Step();
    EXPECT_FLOAT_EQ(s.rec->Playing("jump")[0]->params.volume, 0.5f)
        << "a new global volume reaches playing sounds";
    s.game.Run(1.0);
    EXPECT_TRUE(s.source->isPlaying()) << "a looping clip goes on";
    // A second may have outlasted the earlier one-shots, so a new one makes sure Stop has one to
    // end.
    s.source->PlayOneShot("hit");
    s.source->Stop();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_TRUE(s.rec->Playing().empty());
    // The effects volume is global and outlives this test, so it is put back for the next.
    AudioMixerVolumes::SetEffects(1);
}

TEST(AudioSource, PauseHoldsTheClockAndMuteSilences) {
    Speaker s;
    s.source->Play();
    s.game.Step(2);
    s.source->Pause();
    // 30 frames are 0.5 s, far longer than the 0.12 s clip, so a clock that still ran would have
    // ended it.
    s.game.Step(30);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_NEAR(s.source->time(), 2.f / 60, 1e-4f);
    s.source->UnPause();
    s.source->mute = true;
    s.game.Step();
    EXPECT_FLOAT_EQ(s.rec->Playing("jump")[0]->params.volume, 0.f);
    EXPECT_EQ(s.rec->Count("pause"), 1);
    EXPECT_EQ(s.rec->Count("resume"), 1);
}

TEST(AudioSource, ChannelBudgetStealsTheOldestOneShot) {
    // Two channels: the looping clip and "hit" fill them, so "coin" must take the place of "hit".
    Speaker s(2);
    s.source->loop = true;
    s.source->Play();
    s.source->PlayOneShot("hit");
    s.source->PlayOneShot("coin");
    auto playing = s.rec->Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(s.rec->Playing("hit").size(), 0u);
    EXPECT_EQ(s.rec->Playing("coin").size(), 1u);
    EXPECT_TRUE(s.source->isPlaying()) << "the source's own clip keeps its channel";
}

TEST(AudioSource, PitchAndPlayOnAwake) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Hero", "components": [
        {"type": "AudioSource", "clip": "jump", "pitch": 2}]}]})");
    auto* rec = AudioSystem::Get().recording();
    ASSERT_NE(rec, nullptr) << "headless games record instead of opening a device";
    ASSERT_EQ(rec->Playing("jump").size(), 1u);
    EXPECT_FLOAT_EQ(rec->Playing("jump")[0]->params.pitch, 2.f);
    // 0.06 s is 3.6 frames, so the fourth frame is the one that ends it.
    game.Step(4);  // 0.12 s at double speed: over after 0.06 s
    EXPECT_FALSE(game.Find<AudioSource>()->isPlaying());
}

TEST(AudioClip, GeneratedClipsHaveTheDescribedLengthAndErrorsNameTheFile) {
    struct Case {
        const char* data;
        int rate;
        float length;
    } cases[] = {
        {R"({"sampleRate": 22050, "wave": "sine", "duration": 0.25})", 22050, 0.25f},
        {R"({"sampleRate": 44100, "layers": [{"wave": "noise", "duration": 0.1},
            {"wave": "square", "start": 0.2, "duration": 0.3, "frequency": 100, "frequencyEnd": 50}]})",
         44100, 0.5f},
    };
    for (const auto& c : cases) {
        AudioClip clip = AudioClip::Generate(json::parse(c.data), "sounds/t.json");
        EXPECT_EQ(clip.frequency, c.rate);
        // The length may be off by one sample. The layered clip lasts until its latest layer ends:
        // 0.2 + 0.3 = 0.5 s.
        EXPECT_NEAR(clip.length(), c.length, 1.f / c.rate);
        int peak = 0;
        for (auto v : clip.samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 1000) << "audible";
    }
    // A sample rate that is refused, an unknown wave and a missing duration.
    for (const char* bad : {R"({"sampleRate": 8000, "duration": 1})", R"({"wave": "organ", "duration": 1})",
                            R"({"wave": "sine"})"}) {
        EXPECT_THROW(
            {
                try {
                    AudioClip::Generate(json::parse(bad), "sounds/t.json");
                } catch (const DataError& e) {
                    EXPECT_NE(std::string(e.what()).find("sounds/t.json"), std::string::npos);
                    // Thrown on after the message is checked, because EXPECT_THROW has to see the
                    // exception too.
                    throw;
                }
            },
            DataError)
            << bad;
    }
    for (const char* name : {"jump", "land", "hit", "coin", "click", "music_menu"})
        EXPECT_NE(AudioClip::Load(name), nullptr) << name;
}
