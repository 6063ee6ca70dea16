/*
 * Stands in for a sound device and keeps a ledger: Play files a voice under a fresh handle, the
 * later calls find it by that handle to change or erase it, and each change also goes to the log
 * through Record. A call with an unknown handle changes and logs nothing. Count reads the log,
 * while Playing reads the voices still held.
 */
#include "platform/audio/AudioBackend.h"

int RecordingAudioBackend::Play(const AudioClip& clip, const VoiceParams& params) {
    int h = next_++;
    // Set nodes stay put as names are added, so a view of the stored string outlives the clip it
    // came from.
    std::string_view name = *names_.insert(clip.name).first;
    Voice& v = voices[h] = Voice{h, name, params, true, false};
    Record("play", v, params.volume);
    return h;
}

void RecordingAudioBackend::Record(std::string_view what, const Voice& v, float volume) {
    // The older half goes when the log is full: moved within its buffer, never grown.
    if (events.size() >= kKeptEvents)
        events.erase(events.begin(), events.begin() + std::ptrdiff_t(kKeptEvents / 2));
    events.push_back({what, v.handle, v.clip, volume, v.params.pitch});
}

namespace {
template <class Voices, class F>
void With(Voices& voices, int h, F f) {
    if (auto it = voices.find(h); it != voices.end()) f(it->second);
}
}  // namespace

// A stopped or ended voice hears nothing more, so it leaves the list.
void RecordingAudioBackend::Stop(int h) {
    if (auto it = voices.find(h); it != voices.end()) {
        // Logged before the erase, because Record reads the voice itself.
        Record("stop", it->second, it->second.params.volume);
        voices.erase(it);
    }
}
void RecordingAudioBackend::Pause(int h) {
    With(voices, h, [&](Voice& v) {
        v.paused = true;
        Record("pause", v, v.params.volume);
    });
}
void RecordingAudioBackend::Resume(int h) {
    With(voices, h, [&](Voice& v) {
        v.paused = false;
        Record("resume", v, v.params.volume);
    });
}
void RecordingAudioBackend::SetVolume(int h, float volume) {
    With(voices, h, [&](Voice& v) {
        v.params.volume = volume;
        Record("volume", v, volume);
    });
}
void RecordingAudioBackend::Ended(int h) {
    if (auto it = voices.find(h); it != voices.end()) {
        Record("end", it->second, it->second.params.volume);
        voices.erase(it);
    }
}

// An empty clip matches every name. Events already dropped from a full log are not counted.
int RecordingAudioBackend::Count(const std::string& what, const std::string& clip) const {
    int n = 0;
    for (const auto& e : events) n += e.what == what && (clip.empty() || e.clip == clip);
    return n;
}

// The pointers lead into the map's nodes and hold until that voice is stopped or ended. Paused
// voices are included, since Pause leaves `playing` set.
std::vector<const RecordingAudioBackend::Voice*> RecordingAudioBackend::Playing(
    const std::string& clip) const {
    std::vector<const Voice*> out;
    for (const auto& [h, v] : voices)
        if (v.playing && (clip.empty() || v.clip == clip)) out.push_back(&v);
    return out;
}
