#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Collider2D;
class Collision2D;

// The argument a call by name may carry (animation events, buttons, scene wiring).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

// A component the frame calls: lifecycle, per-frame and per-step work, contacts, delayed calls, routines.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Delayed calls to operations registered by name, on game time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;
    void CancelInvoke();
    void CancelInvoke(const std::string& method);

    // Calls a registered operation now. False (and a log line) when this class has none of that name.
    bool CallMethod(const std::string& method, const MessageArg& arg = {});
    bool HasMethod(const std::string& method) const;

    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(const std::string& method);  // a registered operation returning a Routine
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Lifecycle and messages; public so the engine's systems can deliver them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type that keeps these empty says so on its first call, and the engine stops calling it: most
    // behaviours of a level (sprites, sounds, colliders) have no per-frame work, and visiting them all three
    // times a frame costs a crowded level more in memory traffic than its enemies' own work. So an override
    // never calls these base versions: that would silence it.
    virtual void FixedUpdate() { idle_ |= kIdleFixedUpdate; }
    virtual void Update() { idle_ |= kIdleUpdate; }
    virtual void LateUpdate() { idle_ |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    bool started() const { return started_; }

protected:
    Behaviour() = default;

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and no OnDisable since
    bool queuedForStart_ = false;
    bool destroyed_ = false;
    enum : std::uint8_t { kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4 };
    std::uint8_t idle_ = 0;  // which of the per-frame calls this type leaves empty
};
