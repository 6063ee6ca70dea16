#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class SoundQuester;

// A bonfire's crackle, louder the nearer the hero: full just beside it, faint at optimalDistance, silent
// beyond.
class kostersound : public Behaviour {
public:
    Ref<AudioSource> fireSound;
    float optimalDistance = 13;
    float lowEnterVolume = 0.05f;

    static void Reflect(Fields<kostersound>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Follow();
    // The first listener entry of the sound line on this object; its multiply scales the fire.
    Ref<SoundQuester> questerListener;
};
