/*
 * Ties an object's audio sources to the manager's volumes and starts them. Volumes are first set
 * in Awake, and again with playback shortly after each enable. Start hands copies of the listeners
 * to TotalSound, which drives their volumes from then on, and OnDestroy takes them back.
 */
#include "services/sound/SoundQuester.h"

#include <sstream>

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/ui/DebugOverlay.h"
#include "services/sound/TotalSound.h"

void SoundQuester::Reflect(Fields<SoundQuester>& f) {
    f("listeners", &SoundQuester::listeners);
    f("showVolGUI", &SoundQuester::showVolGUI);
    f.Method("LateEnable", &SoundQuester::LateEnable);
    f.Method("StartOverall", &SoundQuester::StartOverall);
}
REGISTER_COMPONENT(SoundQuester);

// Distance fading is left out here; it comes in when the manager calls SetVolume on its registered
// copies.
void SoundQuester::ApplyVolumes(bool play) {
    if (!TotalSound::sound) return;
    for (const auto& l : listeners) {
        if (!l.source) continue;
        l.source->dopplerLevel = 0;
        l.source->volume = (l.musicSound ? TotalSound::sound->vm : TotalSound::sound->ve) * l.multiply;
        if (play) l.source->Play();
    }
}

void SoundQuester::Awake() {
    if (!listeners.empty()) ApplyVolumes(false);
}

// The short delay lets the rest of the object's setup, and the manager's Awake, run before the
// volumes are read.
void SoundQuester::OnEnable() { Invoke("LateEnable", 0.01f); }

void SoundQuester::LateEnable() { ApplyVolumes(true); }

void SoundQuester::Start() {
    TotalSound::AddListener(listeners);
    registered_ = true;
}

void SoundQuester::OnDestroy() {
    // An object destroyed before its Start added nothing, and removing anyway could erase an equal
    // entry that belongs to another line.
    if (registered_) TotalSound::RemoveListener(listeners);
}

void SoundQuester::StartOverall() { StartCoroutine(PlayAtEndOfFrame()); }

Routine SoundQuester::PlayAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    for (const auto& l : listeners)
        if (l.source) l.source->Play();
}

std::string SoundQuester::VolumeLine() const {
    std::ostringstream out;
    for (const auto& l : listeners) {
        // An entry without a source still prints, as volume 0 and False.
        out << l.title << ": " << (l.source ? l.source->volume : 0.f) << " [";
        out << ((l.source && l.source->isPlaying()) ? "True" : "False") << "]; ";
    }
    return out.str();
}

void SoundQuester::Update() {
    if (!showVolGUI || listeners.empty() || !DebugOverlay::enabled()) return;
    // The box sits on the bottom 30 units: a height of 1080 gives y = 1050.
    const float y = float(Device::ScreenSize().height) - 30.f;
    DebugOverlay::Box(0, y, 1000, 30, Color{0, 0, 0, 0.5f}, true);
    DebugOverlay::Label({0, y}, VolumeLine());
}
