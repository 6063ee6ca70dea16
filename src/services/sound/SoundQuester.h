#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "services/sound/SoundListener.h"

// A sound line: the audio sources of an object that follow the manager's music or effects volume.
class SoundQuester : public Behaviour {
public:
    std::vector<SoundListener> listeners;
    bool showVolGUI = false;

    void StartOverall();
    void LateEnable();
    // The debug line: "<title>: <volume> [<playing>]; " for every entry.
    std::string VolumeLine() const;

    static void Reflect(Fields<SoundQuester>& f);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine PlayAtEndOfFrame();
    void ApplyVolumes(bool play);
    bool registered_ = false;
};
