#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// One audio source under the manager's volumes: music or effects, scaled, optionally fading with distance.
struct SoundListener {
    std::string title;
    Ref<AudioSource> source;
    float multiply = 1;
    bool musicSound = false;
    bool useDistanceRate = false;
    Ref<Transform> pointOfRate;
    float distance = 0;

    SoundListener() = default;
    SoundListener(std::string title_, Ref<AudioSource> source_, bool musicSound_, float multiply_);

    void SetVolume(float volume) const;
    bool operator==(const SoundListener& other) const;

    static void Reflect(Fields<SoundListener>& f);
};
