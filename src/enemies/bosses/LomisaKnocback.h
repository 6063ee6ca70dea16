#pragma once
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"

class Character;

// Lomisa's knock-back wave: locks the hero, rolls left past them, grabs them and drags them back until
// it is far enough left (or she is gone), then lets go.
class LomisaKnocback : public Behaviour {
public:
    bool overlapCharacter = false;
    float lastDistance = std::numeric_limits<float>::max();
    Vector3 offset;
    Ref<SpriteRenderer> sr;
    std::vector<std::string> conditions;  // the wave's three looks
    float delayToStart = 1.5f;

    static void Reflect(Fields<LomisaKnocback>& f);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Look(size_t i);
    void Release(Character* hero);
};
