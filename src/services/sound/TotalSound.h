#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "services/settings/SettingsData.h"
#include "services/sound/SoundListener.h"

class SoundQuester;

// The scene's sound manager: the live effects and music volumes every player follows, with a fade.
class TotalSound : public Behaviour {
public:
    // The level's screens that silence the effects (pause window, bag); the level installs it.
    static inline bool (*screensMute)() = nullptr;
    std::vector<SoundListener> effectsListeners;
    std::vector<SoundListener> musicListeners;
    float ve = 0;
    float vm = 0;
    float volDefSlider = 1;
    float musDefSlider = 1;
    bool useDefaulSet = false;
    bool soundUp = true;
    bool soundDown = false;
    float soundChangeSpeed = 4;
    float upDownPercent = 0;
    SettingsData settingsData;

    static inline Ref<TotalSound> sound;
    // One-shot lines of every scene; entries whose objects are gone are skipped and cleaned up.
    static inline std::vector<Ref<SoundQuester>> overallSoundLines;

    float _volumeEffects() const { return ve; }
    void Set_volumeEffects(float v) { ve = v; }
    float _volumeMusic() const { return vm; }
    void Set_volumeMusic(float v) { vm = v; }

    static void MakeSoundUp();
    static void MakeSoundDown();
    void _MakeSoundUp();
    void _MakeSoundDown();
    static void AddListener(const std::vector<SoundListener>& list);
    static void RemoveListener(const std::vector<SoundListener>& list);
    // Plays `clip` once at the hero; nullptr without a hero or a clip, or when a coin sound is refused.
    static SoundQuester* PlayAround(const std::string& name, const std::string& clip, float volume);
    static bool InUsed(const std::string& name, float time);
    static void ShotUsed(const std::string& name);
    static void ClearList();

    static void Reflect(Fields<TotalSound>& f);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Routine CleanUp();
};
