/*
 * Finds a sound path by name in the list of the AudioManager that awoke last, searching from the
 * front, so order decides between duplicates.
 */
#include "services/sound/AudioManager.h"

#include "platform/core/Reflect.h"

Ref<AudioManager> AudioManager::manager;

void AudioManager::AudioConstructor::Reflect(Fields<AudioConstructor>& f) {
    f("name", &AudioConstructor::name);
    f("audio", &AudioConstructor::audio);
}

void AudioManager::Reflect(Fields<AudioManager>& f) { f("audio", &AudioManager::audio); }
REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake() { manager = this; }

std::string AudioManager::GetAudio(const std::string& name) {
    // Callers get the same empty text for a missing manager as for an unknown name.
    if (!manager) return "";
    for (const auto& a : manager->audio)
        if (a.name == name) return a.audio;
    return "";
}
