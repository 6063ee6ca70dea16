#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Writes the cloud copy when the application goes to the background or quits; the packed level state
// would be stored and restored here too, behind its switch.
class AndroidLevelReloader : public Behaviour {
public:
    // The packed level state, which the level's packer installs: whether it is kept, and its save and load
    // (null until then, as the static is zeroed).
    struct PackedLevel {
        bool (*kept)();
        void (*save)();
        void (*load)();
    };
    static inline PackedLevel packedLevel;
    static constexpr const char* kLoadedSceneKey = "_LoadedScene";
    static constexpr float kQuitGrace = 10.f;  // seconds of run time before a quit writes the cloud copy

    void OnApplicationPause(bool pausing) override;
    void OnApplicationQuit() override;

    static void LeaveApplication();
    static void ResumeApplication();
    // The quit path's hook, also for main's own quit path: small and safe to call more than once.
    static void QuitApplication();

    static void Reflect(Fields<AndroidLevelReloader>& f);
};
