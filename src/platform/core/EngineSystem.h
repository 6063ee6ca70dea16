#pragma once

class Scene;

// A backend the frame drives (physics, rendering, audio, platform services). Hooks run in frame order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}  // 1: poll devices
    virtual void OnPhysicsStep(float /*dt*/) {
    }                                          // 2: after every FixedUpdate pass: step, then deliver contacts
    virtual void OnUpdate() {}                 // 4: with the delayed calls (timers of platform services)
    virtual void OnAnimate(float /*dt*/) {}    // 5
    virtual void OnRender(float /*alpha*/) {}  // 7: alpha = position between the last two fixed steps
    virtual void OnEndOfFrame() {}             // 8
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnQuit() {}  // flush what must not be lost
};
