#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Effects on SDL_mixer channels, music on its stream. Clips are converted to the device format once,
// and once more per pitch: mixer chunks cannot change their pitch.
class SdlMixerBackend : public AudioBackend {
public:
    // nullptr (with the reason logged) when no audio device opens.
    static std::unique_ptr<SdlMixerBackend> Open(int channels = 24);
    ~SdlMixerBackend() override;

    int channelCount() const override { return channels_; }
    int Play(const AudioClip& clip, const VoiceParams& params) override;
    void Stop(int handle) override;
    void Pause(int handle) override;
    void Resume(int handle) override;
    void SetVolume(int handle, float volume) override;

private:
    SdlMixerBackend() = default;
    const std::vector<unsigned char>& Converted(const AudioClip& clip, float pitch);
    int Channel(int handle) const;

    int channels_ = 0, frequency_ = 0, deviceChannels_ = 2;
    unsigned short format_ = 0;
    int next_ = 1;
    std::map<std::pair<const AudioClip*, int>, std::vector<unsigned char>> converted_;
    std::vector<int> channelHandle_;  // the voice each channel plays
    std::vector<Mix_Chunk*>
        channelChunk_;  // the chunk header a channel plays; the samples live in converted_
    int musicHandle_ = 0;
    Mix_Music* music_ = nullptr;
    std::vector<unsigned char> musicWav_;
};
