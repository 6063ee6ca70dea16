#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"

class Analytics;

// The game's one gate to analytics: events, exception reports, and the play time reported each time the
// application goes to the background.
class GAInstance : public Behaviour {
public:
    bool _google = true;  // the scene has the analytics platform
    int64_t timer = 0;    // play time since the last move to the background, hundredths of a second

    static inline Ref<GAInstance> instance;
    static Analytics* google();  // null without an instance or its platform

    static void SendEvent(const std::string& category, const std::string& eventType,
                          const std::string& eventLabel, int value);
    static void Error(const std::string& text, bool isFatal);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // One frame of play; the frame time is summed whole so short frames are not lost.
    void AddPlayTime(double seconds);

    static void Reflect(Fields<GAInstance>& f);

private:
    void ReportPlayTime();
    double playSeconds_ = 0;
};
