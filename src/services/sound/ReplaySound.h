#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Repeats a clip at a fixed interval while enabled, louder the closer the hero is.
class ReplaySound : public Behaviour {
public:
    Ref<AudioSource> source;
    std::string sound;
    int replayCount = 10;
    int replayLeft = 10;
    float replayDelay = 1;
    float replayVolume = 1;
    float replayDistance = 20;
    bool playAlways = false;
    bool mute = false;        // counts the plays without sounding them
    bool playAround = false;  // each play as a one-shot at the hero instead
    RoutineHandle replay;

    Routine SoundReplay();

    static void Reflect(Fields<ReplaySound>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FollowDistance();
};
