#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

// A damage-over-time pool: fades in, then burns and slows the hero while one of its detectors overlaps.
class ObjectDPT : public Behaviour {
public:
    // A detector: something on its layers within 0.85 of the point 0.5 above it.
    struct OverlapMask {
        Ref<Transform> point;
        std::uint32_t layerMask = 0;
        bool overlap = false;
        static void Reflect(Fields<OverlapMask>& f);
    };

    int damage = 1;
    int multiply = 1;
    float damageTime = 0.1f;
    float damageDelay = 0;
    Ref<SpriteRenderer> image;
    float timeToAwake = 1;
    float delayToAwake = 0;
    bool useSlow = true;
    float slowTime = 1;
    std::vector<OverlapMask> masks;
    Ref<AudioSource> soundSource;
    std::string soundDamage;

    bool overlapChar() const;

    static void Reflect(Fields<ObjectDPT>& f);

protected:
    void FixedUpdate() override;
};
