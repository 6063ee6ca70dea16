/*
 * Plays sounds for game objects: AudioSource turns its calls into requests to AudioSystem, which
 * holds the list of voices and drives the backend. A source remembers just the id of its own
 * clip's voice, while one-shots are known to the system alone. Start adds a voice, OnUpdate ages
 * it on the frame clock, and End tells the backend and removes it. Voice ids and backend handles
 * are separate numbers, and an id whose voice is gone simply finds nothing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixerVolumes.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void AudioSource::Reflect(Fields<AudioSource>& f) {
    f("clip", &AudioSource::clip).Names("sound");
    f("volume", &AudioSource::volume);
    f("pitch", &AudioSource::pitch);
    f("loop", &AudioSource::loop);
    f("playOnAwake", &AudioSource::playOnAwake);
    f("dopplerLevel", &AudioSource::dopplerLevel);
    f("mute", &AudioSource::mute);
    f("music", &AudioSource::music);
    f.Method("Play", &AudioSource::Play);
    f.Method("Stop", &AudioSource::Stop);
    f.Method("Pause", &AudioSource::Pause);
    f.Method("UnPause", &AudioSource::UnPause);
}
REGISTER_COMPONENT(AudioSource);

// Restarts the source's own clip and leaves its one-shots sounding. The position kept by SetTime
// is used up here, but survives when the clip is empty or fails to load.
void AudioSource::Play() {
    AudioSystem& s = AudioSystem::Get();
    s.Stop(voice_);
    voice_ = 0;
    if (clip.empty()) return;
    auto c = AudioClip::Load(clip);
    if (!c) return;
    voice_ = s.Start(*this, c, 1, false, startAt_);
    startAt_ = 0;
}

// The id is dropped, so Pause, isPlaying and time do not see this voice; Stop still ends it,
// because StopAll goes by owner.
void AudioSource::PlayOneShot(const std::string& sound, float volumeScale) {
    if (auto c = AudioClip::Load(sound)) AudioSystem::Get().Start(*this, c, volumeScale, true, 0);
}

void AudioSource::Stop() {
    // Get dereferences the current engine, and Stop also runs from OnDestroy, so the engine is
    // tested first.
    if (Engine::Current()) AudioSystem::Get().StopAll(*this);
    voice_ = 0;
    startAt_ = 0;
}

void AudioSource::Pause() { AudioSystem::Get().SetPaused(voice_, true); }
void AudioSource::UnPause() { AudioSystem::Get().SetPaused(voice_, false); }

bool AudioSource::isPlaying() const { return voice_ && AudioSystem::Get().Playing(voice_); }

float AudioSource::time() const {
    return voice_ && AudioSystem::Get().Playing(voice_) ? AudioSystem::Get().Elapsed(voice_) : startAt_;
}

// A playing source restarts at the new place; otherwise the place waits for the next Play. Seconds
// are held to the clip: 5 on a 2 s clip becomes 2, and without a loadable clip it is 0.
void AudioSource::SetTime(float seconds) {
    startAt_ = std::clamp(seconds, 0.f, clipLength());
    if (isPlaying()) Play();
}

float AudioSource::clipLength() const {
    auto c = clip.empty() ? nullptr : AudioClip::Load(clip);
    return c ? c->length() : 0.f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

AudioSystem::AudioSystem() {
    Engine* e = Engine::Current();
    if (e && !e->headless()) backend_ = SdlMixerBackend::Open();
    // Taken when headless, without an engine, or when the mixer did not open, so backend_ is set
    // from here on.
    if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();  // silent
    ReserveVoices();
}

// Every channel busy and the music: a sound started in a crowded frame finds its place made.
void AudioSystem::ReserveVoices() { voices_.reserve(size_t(std::max(0, backend_->channelCount())) + 1); }

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() { return Engine::Current()->System<AudioSystem>(); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Handles belong to the backend that gave them out, so its voices are stopped before it is
    // replaced.
    for (auto& v : voices_) backend_->Stop(v.handle);
    voices_.clear();
    backend_ = std::move(backend);
    ReserveVoices();
}

// The source's volume times the scale is clamped before the global volume applies: 0.8 * 2 is cut
// to 1, then a global 0.5 gives 0.5. A muted source gets 0 but its voice runs on.
float AudioSystem::VolumeOf(const Voice& v) const {
    const AudioSource* s = v.owner.get();
    if (!s || s->mute) return 0;
    float global = v.music ? AudioMixerVolumes::music() : AudioMixerVolumes::effects();
    return std::clamp(s->volume * v.volumeScale, 0.f, 1.f) * global;
}

// Returns the new voice's id, or 0 when every channel is held by a source's own clip. One-shots
// ignore the owner's loop and music settings.
int AudioSystem::Start(AudioSource& owner, const std::shared_ptr<const AudioClip>& clip, float volumeScale,
                       bool oneShot, float offset) {
    Voice v;
    v.owner = &owner;
    v.clip = clip;
    v.volumeScale = volumeScale;
    v.pitch = std::clamp(owner.pitch, 0.05f, 4.f);
    v.oneShot = oneShot;
    v.loop = !oneShot && owner.loop;
    v.music = !oneShot && owner.music;
    v.elapsed = offset;
    v.startFrame = Time::frameCount();
    if (v.music) {
        // Walked from the back because End erases from the list; this also holds for the other
        // loops that end several voices.
        for (size_t i = voices_.size(); i-- > 0;)
            if (voices_[i].music) End(i, true);  // one stream
    } else {
        int effects =
            int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& x) { return !x.music; }));
        if (effects >= backend_->channelCount()) {
            // Out of channels: the oldest one-shot gives way; a source's own clip is never cut for it.
            auto oldest =
                std::find_if(voices_.begin(), voices_.end(), [](const Voice& x) { return x.oneShot; });
            if (oldest == voices_.end()) {
                if (!warnedBudget_)
                    Log::Warning("[AUDIO] every channel busy; \"" + clip->name + "\" not played");
                warnedBudget_ = true;
                return 0;
            }
            End(size_t(oldest - voices_.begin()), true);
        }
    }
    VoiceParams p;
    p.volume = v.sentVolume = VolumeOf(v);
    p.pitch = v.pitch;
    p.loop = v.loop;
    p.music = v.music;
    p.offset = offset;
    // A handle of 0 is kept as well: the voice still gets an id and runs its length on the clock.
    v.handle = backend_->Play(*clip, p);
    v.id = next_++;
    // Appending keeps the list in starting order, which is why the first one-shot found above is
    // the oldest.
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

AudioSystem::Voice* AudioSystem::FindVoice(int id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}
const AudioSystem::Voice* AudioSystem::FindVoice(int id) const {
    return const_cast<AudioSystem*>(this)->FindVoice(id);
}

// `stop` tells a voice cut short from one that ran out. The erase shifts later voices down and
// invalidates references to them, so callers must not use theirs afterwards.
void AudioSystem::End(size_t index, bool stop) {
    Voice& v = voices_[index];
    if (stop)
        backend_->Stop(v.handle);
    else
        backend_->Ended(v.handle);
    voices_.erase(voices_.begin() + std::ptrdiff_t(index));
}

void AudioSystem::Stop(int voice) {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].id == voice) return End(i, true);
}

void AudioSystem::StopAll(const AudioSource& owner) {
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].owner.get() == &owner) End(i, true);
}

void AudioSystem::SetPaused(int voice, bool paused) {
    Voice* v = FindVoice(voice);
    if (!v || v->paused == paused) return;
    v->paused = paused;
    if (paused)
        backend_->Pause(v->handle);
    else
        backend_->Resume(v->handle);
}

bool AudioSystem::Playing(int voice) const { return FindVoice(voice) != nullptr; }

// Seconds within the clip, not since the start: a looping 2 s clip that has run 5 s is at 1.
float AudioSystem::Elapsed(int voice) const {
    const Voice* v = FindVoice(voice);
    if (!v) return 0;
    double len = v->clip->length();
    return float(v->loop && len > 0 ? std::fmod(v->elapsed, len) : v->elapsed);
}

void AudioSystem::OnUpdate() {
    // Sounds run on the frame clock, unscaled: a paused game (time scale 0) still hears its sounds end.
    double dt = Time::unscaledDeltaTime();
    for (size_t i = voices_.size(); i-- > 0;) {
        Voice& v = voices_[i];
        if (!v.owner) {
            End(i, true);
            continue;
        }
        // The frame that started the voice does not count towards it. Pitch speeds up the clock
        // too, so a 3 s clip at pitch 2 ends after 1.5 s. The small margin below absorbs rounding
        // in the summed steps.
        if (!v.paused && v.startFrame != Time::frameCount()) v.elapsed += dt * v.pitch;
        if (!v.loop && v.elapsed >= double(v.clip->length()) - 1e-6) {
            // Must come before End, which destroys v. A one-shot leaves voice_ alone, since that
            // id belongs to the source's own clip.
            if (!v.oneShot && v.owner) v.owner->voice_ = 0;
            End(i, false);
            continue;
        }
        float want = VolumeOf(v);
        // Comparing with the last value sent lets changes to mute, volume or the global settings
        // reach the backend at the next update, without a call for each voice in each frame.
        if (want != v.sentVolume) {
            v.sentVolume = want;
            backend_->SetVolume(v.handle, want);
        }
    }
}

void AudioSystem::OnSceneUnloading(Scene& scene) {
    for (size_t i = voices_.size(); i-- > 0;) {
        AudioSource* s = voices_[i].owner.get();
        // Voices whose owner is already gone end here too; those owned by other scenes play on.
        if (!s || s->gameObject()->scene() == &scene) End(i, true);
    }
}
