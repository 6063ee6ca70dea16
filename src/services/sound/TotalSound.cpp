/*
 * Computes the effects and music volumes on each fixed step, as a setting times a fade level, and
 * pushes them to the registered listeners. Lines register copies of their listeners through static
 * methods, which reach the current manager by the shared reference and do nothing without one.
 * One-shots take another path: PlayAround builds a short-lived object with its own line and
 * records it in a static list, used to limit coin sounds and to retire a predecessor of the same
 * name. That list outlives the manager, so a coroutine prunes it.
 */
#include "services/sound/TotalSound.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/base/Mathf.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "services/common/SmartMath.h"
#include "services/settings/MenuSettings.h"
#include "services/settings/SettingManager.h"
#include "services/settings/SettingsPackage.h"
#include "services/sound/SoundQuester.h"

namespace {
// A clip without samples still takes a moment: its coin limit and its line's life stay finite.
constexpr float kMinClipLength = 0.01f;

bool LineNamed(const Ref<SoundQuester>& line, const std::string& objectName) {
    return line && line->gameObject()->name == objectName;
}
}  // namespace

void TotalSound::Reflect(Fields<TotalSound>& f) {
    f("ve", &TotalSound::ve);
    f("vm", &TotalSound::vm);
    f("volDefSlider", &TotalSound::volDefSlider);
    f("musDefSlider", &TotalSound::musDefSlider);
    f("useDefaulSet", &TotalSound::useDefaulSet);
    f("soundUp", &TotalSound::soundUp);
    f("soundDown", &TotalSound::soundDown);
    f("soundChangeSpeed", &TotalSound::soundChangeSpeed);
    f("upDownPercent", &TotalSound::upDownPercent);
    f.Method("_MakeSoundUp", &TotalSound::_MakeSoundUp);
    f.Method("_MakeSoundDown", &TotalSound::_MakeSoundDown);
}
REGISTER_COMPONENT(TotalSound);

void TotalSound::Awake() {
    sound = Ref<TotalSound>(this);
    // Starting from silence makes a new scene fade in instead of opening at full volume.
    ve = vm = 0;
    _MakeSoundUp();
}

void TotalSound::OnDestroy() {
    // Another manager may have taken the reference in its own Awake already; only the current one
    // may clear it.
    if (sound.get() == this) sound = nullptr;
}

void TotalSound::Start() {
    settingsData = SettingsPackage::Load();
    StartCoroutine(CleanUp());
}

// Ten waits of one second make a round, so dead one-shot lines are dropped about every ten
// seconds.
Routine TotalSound::CleanUp() {
    int counter = 10;
    while (true) {
        co_await WaitForSeconds(1);
        if (--counter <= 0) {
            counter = 10;
            ClearList();
        }
    }
}

void TotalSound::_MakeSoundUp() {
    upDownPercent = -0.05f;
    soundUp = true;
    soundDown = false;
}

// The fade restarts from full level whatever the current one is. FixedUpdate then pulls it towards
// -0.5 rather than 0, so it crosses zero after a finite time instead of only creeping closer.
void TotalSound::_MakeSoundDown() {
    upDownPercent = 1;
    soundUp = false;
    soundDown = true;
}

void TotalSound::MakeSoundUp() {
    if (!sound) return;
    sound->_MakeSoundUp();
}

void TotalSound::MakeSoundDown() {
    if (!sound) return;
    sound->_MakeSoundDown();
}

void TotalSound::FixedUpdate() {
    if (Time::frameCount() % 300 == 0) settingsData = SettingsPackage::Load();

    // The clamp keeps a step from overshooting its target. Speed 4 with a step of 0.02 s gives k =
    // 0.08, so a fade out goes from 1 to 0.88 on its first step and reaches zero on the 14th.
    const float k = Mathf::Clamp(soundChangeSpeed * Time::fixedDeltaTime(), 0.f, 1.f);
    if (soundUp) upDownPercent += (1 - upDownPercent) * k;
    if (soundDown) upDownPercent += (-0.5f - upDownPercent) * k;
    // Both fades can pass below zero, and a negative level would give negative volumes.
    if (upDownPercent < 0) upDownPercent = 0;

    float music, effects;
    // The component's own sliders win. Next come the live values while a settings screen is
    // started, so a change is heard at once, and otherwise the copy loaded from the saved
    // settings.
    if (useDefaulSet) {
        music = musDefSlider;
        effects = volDefSlider;
    } else if (SettingManager::IsStarted() || MenuSettings::IsStarted()) {
        music = SettingManager::GetMusicVolume();
        effects = SettingManager::GetSoundVolume();
    } else {
        music = settingsData.musicVolume;
        effects = settingsData.volVolume;
    }
    // An effects setting of 0.8 at fade level 0.5 gives ve = 0.4.
    ve = effects * upDownPercent;
    vm = music * upDownPercent;

    // A scene without a pause window (a menu) counts as paused too: its effects list stays silent, and a
    // menu sound that must be heard plays on its own source, outside this list.
    if (screensMute && screensMute()) ve = 0;

    for (const auto& l : effectsListeners) l.SetVolume(ve);
    for (const auto& l : musicListeners) l.SetVolume(vm);
}

// The lists hold copies, so later edits to the caller's listeners do not reach them. The volume is
// set right away to spare the source a wait for the next fixed step.
void TotalSound::AddListener(const std::vector<SoundListener>& list) {
    if (!sound) return;
    for (const auto& l : list) {
        if (l.musicSound) {
            sound->musicListeners.push_back(l);
            l.SetVolume(sound->vm);
        } else {
            sound->effectsListeners.push_back(l);
            l.SetVolume(sound->ve);
        }
    }
}

void TotalSound::RemoveListener(const std::vector<SoundListener>& list) {
    if (!sound) return;
    for (const auto& l : list) {
        auto& from = l.musicSound ? sound->musicListeners : sound->effectsListeners;
        // One match is erased per listener, so when two equal entries were added, removing one
        // leaves the other in place.
        auto it = std::find(from.begin(), from.end(), l);
        if (it != from.end()) from.erase(it);
    }
}

// Allows more overlapping copies the shorter the clip is. A 1 second clip gives a limit of 7, so a
// play is refused once 8 are live; for 2 seconds 3.5 rounds to 4, and the refusal starts at 5.
bool TotalSound::InUsed(const std::string& name, float time) {
    const std::string objectName = "SO_" + name;
    const int live = int(std::count_if(overallSoundLines.begin(), overallSoundLines.end(),
                                       [&](const Ref<SoundQuester>& l) { return LineNamed(l, objectName); }));
    // Halves go to the even neighbour.
    const float limit = std::nearbyint(7.f / std::max(time, kMinClipLength));
    return float(live) > limit;
}

// The old line keeps sounding for 0.1 s, which overlaps the start of its replacement. PlayAround
// must call this before it adds the new line, or the new one would match the name and be destroyed
// too.
void TotalSound::ShotUsed(const std::string& name) {
    const std::string objectName = "SO_" + name;
    for (const auto& l : overallSoundLines)
        if (LineNamed(l, objectName)) Destroy(l->gameObject(), 0.1f);
}

void TotalSound::ClearList() {
    std::erase_if(overallSoundLines, [](const Ref<SoundQuester>& l) { return !l; });
}

// Everything that can refuse the play is checked before an object is created, so a nullptr return
// leaves no new object behind. The returned line is destroyed after the clip's length, so callers
// must not keep the pointer beyond that.
SoundQuester* TotalSound::PlayAround(const std::string& name, const std::string& clip, float volume) {
    std::optional<Vector2> hero =
        SmartMath::characterPosition ? SmartMath::characterPosition() : std::nullopt;
    if (!hero || clip.empty()) return nullptr;
    auto loaded = AudioClip::Load(clip);
    if (!loaded) return nullptr;
    const float length = std::max(loaded->length(), kMinClipLength);

    // The match is case-sensitive and works anywhere in the name. Coin sounds may overlap up to a
    // limit, while other names replace their predecessor.
    const bool coins = name.find("Coins") != std::string::npos;
    if (coins) {
        if (InUsed(name, length)) return nullptr;
    } else {
        ShotUsed(name);
    }

    GameObject* go = GameObject::Create("SO_" + name);
    go->transform()->SetPosition({hero->x, hero->y, 0});
    auto* line = go->AddComponent<SoundQuester>();
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->volume = volume;
    // A pitch change of up to 5 percent either way keeps a run of coins from sounding identical.
    if (coins) source->pitch = Random::Range(0.95f, 1.05f);
    line->listeners.push_back(SoundListener("OS: " + name, Ref<AudioSource>(source), false, 1));
    Destroy(go, length);
    line->StartOverall();
    overallSoundLines.push_back(Ref<SoundQuester>(line));
    return line;
}
