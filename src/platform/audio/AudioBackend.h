#pragma once
#include <map>
#include <memory_resource>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

// How one voice starts: effects go to mixer channels, music to the one stream.
struct VoiceParams {
    float volume = 1;  // final, with the global volumes applied
    float pitch = 1;
    bool loop = false;
    bool music = false;
    float offset = 0;  // seconds into the clip
};

// The sound device under the audio sources. Handles are > 0; 0 means the voice did not start.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int channelCount() const = 0;  // effect voices that may sound at once
    virtual int Play(const AudioClip& clip, const VoiceParams& params) = 0;
    virtual void Stop(int handle) = 0;
    virtual void Pause(int handle) = 0;
    virtual void Resume(int handle) = 0;
    virtual void SetVolume(int handle, float volume) = 0;
    virtual void Ended(int /*handle*/) {}  // the game clock says the voice is over
};

// Records what the game asked of the device (tests, headless runs): silent.
class RecordingAudioBackend : public AudioBackend {
public:
    // Clip names point into the recorder's own list of the names it met, so a sound played again copies
    // nothing.
    struct Voice {
        int handle = 0;
        std::string_view clip;
        VoiceParams params;
        bool playing = true;
        bool paused = false;
    };
    struct Event {
        std::string_view what;  // "play", "stop", "pause", "resume", "volume", "end"
        int handle = 0;
        std::string_view clip;
        float volume = 0;
        float pitch = 1;
    };

    // The log keeps the latest kKeptEvents: a headless game plays on for hours.
    static constexpr size_t kKeptEvents = 4096;
    explicit RecordingAudioBackend(int channels = 32) : channels_(channels) { events.reserve(kKeptEvents); }
    int channelCount() const override { return channels_; }
    int Play(const AudioClip& clip, const VoiceParams& params) override;
    void Stop(int handle) override;
    void Pause(int handle) override;
    void Resume(int handle) override;
    void SetVolume(int handle, float volume) override;
    void Ended(int handle) override;

    std::vector<Event> events;

private:
    std::pmr::unsynchronized_pool_resource pool_;  // the voices' nodes, reused from one sound to the next

public:
    std::pmr::map<int, Voice> voices{&pool_};  // the ones still playing or paused
    int Count(const std::string& what, const std::string& clip = {}) const;
    std::vector<const Voice*> Playing(const std::string& clip = {}) const;

private:
    void Record(std::string_view what, const Voice& v, float volume);

    std::set<std::string, std::less<>> names_;
    int channels_;
    int next_ = 1;
};
