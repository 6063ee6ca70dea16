/*
 * Plays clips through SDL_mixer, short sounds on mixer channels and one piece of music on its own
 * stream. Open sets up the device and sizes the per-channel tables, and Play then converts a clip
 * to the device's format, starts it and returns a handle. Music and channel voices draw handles
 * from one counter that starts at 1, so 0 can mean "did not start". The later calls take such a
 * handle, compare it with the music first and then search the channels.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"

namespace {
// Maps 0..1 onto the mixer's 0..128 and clamps what lies outside: 0.5 gives 64, 1.7 gives 128.
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// Appends the bytes of v in the machine's own order, which on a little-endian machine is the order
// WAV header fields need.
template <class T>
void Put(std::vector<unsigned char>& out, T v) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.insert(out.end(), b, b + sizeof(T));
}
}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[AUDIO] no audio device, the game runs silently: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("[AUDIO] no audio device, the game runs silently: ") + Mix_GetError());
        // Undoes the successful init above, since no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    auto b = std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
    // The device may have opened with other settings than those asked for; conversion and the
    // music header go by these.
    Mix_QuerySpec(&b->frequency_, &b->format_, &b->deviceChannels_);
    // The mixer reports how many channels it really allocated, and the tables must match that
    // count.
    b->channels_ = Mix_AllocateChannels(channels);
    b->channelHandle_.assign(size_t(b->channels_), 0);
    b->channelChunk_.assign(size_t(b->channels_), nullptr);
    return b;
}

// Playback halts before the chunks and music it reads are freed. The converted samples are
// members, so they outlive this body.
SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (Mix_Chunk* c : channelChunk_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<unsigned char>& SdlMixerBackend::Converted(const AudioClip& clip, float pitch) {
    // Pitch is cached in hundredths, so 1.001 and 1.0 share one conversion. References into the
    // map stay valid when other entries are added.
    int key = int(std::lround(pitch * 100));
    auto& slot = converted_[{&clip, key}];
    if (!slot.empty() || clip.samples.empty()) return slot;
    // Pitch by resampling: the clip's rate scaled by the pitch, converted to the device's rate.
    int srcRate = std::max(1, int(std::lround(clip.frequency * (float(key) / 100.f))));
    // A 22050 Hz clip at pitch 2 is declared as 44100 Hz, so on a 44100 Hz device it plays in half
    // its time.
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip.channels), srcRate, format_, Uint8(deviceChannels_),
                      frequency_);
    size_t bytes = clip.samples.size() * 2;
    // SDL converts in place, so the buffer needs room for the largest intermediate size; it is
    // trimmed to the real length afterwards.
    slot.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(slot.data(), clip.samples.data(), bytes);
    if (cvt.needed) {
        cvt.buf = slot.data();
        cvt.len = int(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            // An empty slot counts as not converted, so the next call tries again.
            slot.clear();
            return slot;
        }
        slot.resize(size_t(cvt.len_cvt));
    }
    return slot;
}

// A voice that has ended by itself still matches until its channel is reused or stopped.
int SdlMixerBackend::Channel(int handle) const {
    for (size_t i = 0; i < channelHandle_.size(); ++i)
        if (channelHandle_[i] == handle) return int(i);
    return -1;
}

int SdlMixerBackend::Play(const AudioClip& clip, const VoiceParams& p) {
    if (p.music) {
        // Music streams from an in-memory WAV of the clip.
        Mix_HaltMusic();
        // The old music reads from musicWav_, so it has to go before that buffer is rewritten.
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        // Music is converted at pitch 1 whatever p.pitch holds.
        const auto& pcm = Converted(clip, 1);
        musicWav_.clear();
        auto dataBytes = Uint32(pcm.size());
        int bytesPerFrame = (SDL_AUDIO_BITSIZE(format_) / 8) * deviceChannels_;
        musicWav_.insert(musicWav_.end(), {'R', 'I', 'F', 'F'});
        // The RIFF size leaves out its own first 8 bytes: a 44-byte header minus 8 is 36.
        Put<Uint32>(musicWav_, 36 + dataBytes);
        musicWav_.insert(musicWav_.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        Put<Uint32>(musicWav_, 16);
        // WAV format tag: 3 is IEEE float, 1 is integer PCM.
        Put<Uint16>(musicWav_, SDL_AUDIO_ISFLOAT(format_) ? 3 : 1);
        Put<Uint16>(musicWav_, Uint16(deviceChannels_));
        Put<Uint32>(musicWav_, Uint32(frequency_));
        // Bytes per second: 16-bit stereo at 44100 Hz has 4 bytes per frame, so 176400.
        Put<Uint32>(musicWav_, Uint32(frequency_ * bytesPerFrame));
        Put<Uint16>(musicWav_, Uint16(bytesPerFrame));
        Put<Uint16>(musicWav_, Uint16(SDL_AUDIO_BITSIZE(format_)));
        musicWav_.insert(musicWav_.end(), {'d', 'a', 't', 'a'});
        Put<Uint32>(musicWav_, dataBytes);
        musicWav_.insert(musicWav_.end(), pcm.begin(), pcm.end());
        // The stream reads musicWav_ without copying it, so the buffer must stay untouched while
        // music_ lives. The final 1 lets the mixer close the stream itself.
        music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(musicWav_.data(), int(musicWav_.size())), 1);
        if (!music_ || Mix_PlayMusic(music_, p.loop ? -1 : 1) != 0) {
            Log::Warning(std::string("[AUDIO] music \"") + clip.name + "\" did not start: " + Mix_GetError());
            return 0;
        }
        if (p.offset > 0) Mix_SetMusicPosition(p.offset);
        Mix_VolumeMusic(MixVolume(p.volume));
        return musicHandle_ = next_++;
    }
    const auto& pcm = Converted(clip, p.pitch);
    int bytesPerFrame = (SDL_AUDIO_BITSIZE(format_) / 8) * deviceChannels_;
    // The offset is in seconds of the unpitched clip. At pitch 2, offset 1 becomes 0.5 s, which at
    // 44100 Hz is 22050 frames, or 88200 bytes in 16-bit stereo. Frames are cut to a whole number
    // first, so playback starts on a frame boundary.
    size_t skip = size_t(std::max(0.f, p.offset / std::max(0.01f, p.pitch)) * float(frequency_)) *
                  size_t(bytesPerFrame);
    if (pcm.empty() || skip >= pcm.size()) return 0;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(pcm.data()) + skip, Uint32(pcm.size() - skip));
    if (!chunk) return 0;
    // Here the count means extra repeats, so 0 plays once, where Mix_PlayMusic takes 1.
    int channel = Mix_PlayChannel(-1, chunk, p.loop ? -1 : 0);
    // The mixer returns -1 when no channel is free.
    if (channel < 0 || channel >= channels_) {
        Mix_FreeChunk(chunk);
        return 0;
    }
    // The channel has already moved on to the new chunk, so freeing the old header does not cut
    // the new sound.
    if (channelChunk_[size_t(channel)]) Mix_FreeChunk(channelChunk_[size_t(channel)]);
    channelChunk_[size_t(channel)] = chunk;
    Mix_Volume(channel, MixVolume(p.volume));
    return channelHandle_[size_t(channel)] = next_++;
}

void SdlMixerBackend::Stop(int handle) {
    if (handle && handle == musicHandle_) {
        Mix_HaltMusic();
        musicHandle_ = 0;
    } else if (int c = Channel(handle); c >= 0) {
        Mix_HaltChannel(c);
        // Forgetting the handle makes later calls with it find no channel. The chunk header stays
        // until the channel is reused or the backend is destroyed.
        channelHandle_[size_t(c)] = 0;
    }
}

void SdlMixerBackend::Pause(int handle) {
    if (handle && handle == musicHandle_)
        Mix_PauseMusic();
    else if (int c = Channel(handle); c >= 0)
        Mix_Pause(c);
}

void SdlMixerBackend::Resume(int handle) {
    if (handle && handle == musicHandle_)
        Mix_ResumeMusic();
    else if (int c = Channel(handle); c >= 0)
        Mix_Resume(c);
}

void SdlMixerBackend::SetVolume(int handle, float volume) {
    if (handle && handle == musicHandle_)
        Mix_VolumeMusic(MixVolume(volume));
    else if (int c = Channel(handle); c >= 0)
        Mix_Volume(c, MixVolume(volume));
}
