#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/ReflectDecl.h"

// Plays named sounds at its object: one clip of its own and any number of one-shots.
class AudioSource : public Behaviour {
public:
    std::string clip;  // a sound name (data/sounds)
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    float dopplerLevel = 1;  // kept for the data; a 2D side view has no doppler
    bool mute = false;
    bool music = false;  // plays on the music stream under the music volume

    void Play();
    void PlayOneShot(const std::string& sound, float volumeScale = 1);
    void Stop();  // also silences its one-shots
    void Pause();
    void UnPause();
    bool isPlaying() const;
    float time() const;           // seconds into its clip
    void SetTime(float seconds);  // seeks while playing; else where the next Play starts
    float clipLength() const;

    static void Reflect(Fields<AudioSource>& f);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    int voice_ = 0;  // the system's id of its own clip's voice
    float startAt_ = 0;
};

// Voices of every audio source on one backend: game-clock play times, the channel budget, the volumes.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    static AudioSystem& Get();  // of the current engine

    AudioBackend& backend() { return *backend_; }
    // The recording backend when that is what plays (headless runs, tests, no device); else nullptr.
    RecordingAudioBackend* recording() { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    int Start(AudioSource& owner, const std::shared_ptr<const AudioClip>& clip, float volumeScale,
              bool oneShot, float offset);
    void Stop(int voice);
    void StopAll(const AudioSource& owner);
    void SetPaused(int voice, bool paused);
    bool Playing(int voice) const;
    float Elapsed(int voice) const;

    void OnUpdate() override;
    void OnSceneUnloading(Scene& scene) override;

private:
    struct Voice {
        int id = 0, handle = 0;
        Ref<AudioSource> owner;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1, pitch = 1, sentVolume = -1;
        double elapsed = 0;  // seconds of the clip played
        int startFrame = 0;
        bool oneShot = false, loop = false, music = false, paused = false;
    };
    float VolumeOf(const Voice& v) const;
    Voice* FindVoice(int id);
    const Voice* FindVoice(int id) const;
    void End(size_t index, bool stop);

    std::unique_ptr<AudioBackend> backend_;
    void ReserveVoices();
    std::vector<Voice> voices_;  // in start order: the oldest first
    int next_ = 1;
    bool warnedBudget_ = false;
};
