#include "platform/audio/AudioBackend.h"

int RecordingAudioBackend::Play(const AudioClip& clip, const VoiceParams& params) {
    int h = next_++;
    voices[h] = Voice{h, clip.name, params, true, false};
    events.push_back({"play", h, clip.name, params.volume, params.pitch});
    return h;
}

namespace {
template <class F>
void With(std::map<int, RecordingAudioBackend::Voice>& voices, int h, F f) {
    if (auto it = voices.find(h); it != voices.end()) f(it->second);
}
}  // namespace

void RecordingAudioBackend::Stop(int h) {
    With(voices, h, [&](Voice& v) {
        if (v.playing) events.push_back({"stop", h, v.clip, v.params.volume, v.params.pitch});
        v.playing = false;
    });
}
void RecordingAudioBackend::Pause(int h) {
    With(voices, h, [&](Voice& v) {
        v.paused = true;
        events.push_back({"pause", h, v.clip, v.params.volume, v.params.pitch});
    });
}
void RecordingAudioBackend::Resume(int h) {
    With(voices, h, [&](Voice& v) {
        v.paused = false;
        events.push_back({"resume", h, v.clip, v.params.volume, v.params.pitch});
    });
}
void RecordingAudioBackend::SetVolume(int h, float volume) {
    With(voices, h, [&](Voice& v) {
        v.params.volume = volume;
        events.push_back({"volume", h, v.clip, volume, v.params.pitch});
    });
}
void RecordingAudioBackend::Ended(int h) {
    With(voices, h, [&](Voice& v) {
        if (v.playing) events.push_back({"end", h, v.clip, v.params.volume, v.params.pitch});
        v.playing = false;
    });
}

int RecordingAudioBackend::Count(const std::string& what, const std::string& clip) const {
    int n = 0;
    for (const auto& e : events) n += e.what == what && (clip.empty() || e.clip == clip);
    return n;
}

std::vector<const RecordingAudioBackend::Voice*> RecordingAudioBackend::Playing(
    const std::string& clip) const {
    std::vector<const Voice*> out;
    for (const auto& [h, v] : voices)
        if (v.playing && (clip.empty() || v.clip == clip)) out.push_back(&v);
    return out;
}
