/*
 * Passes a sound to TotalSound each time the object is enabled, named after the object, with a
 * random suffix if asked.
 */
#include "services/sound/PlayAround.h"

#include <cstdint>

#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "services/sound/TotalSound.h"

void PlayAround::Reflect(Fields<PlayAround>& f) {
    f("clip", &PlayAround::clip).Names("sound");
    f("volume", &PlayAround::volume);
    f("useRandomSeed", &PlayAround::useRandomSeed);
}
REGISTER_COMPONENT(PlayAround);

void PlayAround::OnEnable() {
    std::string name = gameObject()->name;
    if (useRandomSeed) {
        // Two 16-bit halves form one signed number: high 1 and low 2 give 65538, and a high half
        // from 32768 up gives a negative suffix.
        const auto high = std::uint32_t(Random::Range(0, 1 << 16));
        const auto low = std::uint32_t(Random::Range(0, 1 << 16));
        name += "_" + std::to_string(std::int32_t((high << 16) | low));
    }
    TotalSound::PlayAround(name, clip, volume);
}
