#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class IcicleBullet;

// An icicle launcher: shoots its one icicle up every period; an icicle shot away pauses it three periods.
class Icicle : public Behaviour {
public:
    Ref<IcicleBullet> icicleBullet;
    float period = 2;
    float delay = 1;
    float force = 15;
    bool isDestroyed = false;
    std::vector<std::string> pushClips;
    std::string destroyClip;
    int launches = 0;  // for the dump

    void DestroyByBullet();

    static void Reflect(Fields<Icicle>& f);

protected:
    void FixedUpdate() override;
};
