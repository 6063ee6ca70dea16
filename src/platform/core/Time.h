/*
 * Keeps the game's clock as static doubles and hands most readings out as floats, so schedulers
 * can ask for the unrounded values. Apart from the two setters, the state is private and written
 * through the friend Engine. While inFixedStep_ is set, time and deltaTime switch to the fixed
 * clock; the unscaled and realtime readings do not.
 */
#pragma once

// The game's clock. Inside FixedUpdate, time and deltaTime read the fixed step's values.
class Time {
public:
    static float deltaTime() { return inFixedStep_ ? float(fixedDelta_) : float(delta_); }
    static float fixedDeltaTime() { return float(fixedDelta_); }
    static float time() { return float(inFixedStep_ ? fixedTime_ : time_); }
    static float fixedTime() { return float(fixedTime_); }
    static float unscaledDeltaTime() { return float(unscaledDelta_); }
    static float unscaledTime() { return float(unscaledTime_); }
    static float realtimeSinceStartup() { return float(realtime_); }
    static float timeScale() { return float(timeScale_); }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Zero or a negative step keeps the old one, so the fixed step stays positive.
    static void SetFixedDeltaTime(float dt) { fixedDelta_ = dt > 0 ? dt : fixedDelta_; }
    static int frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    // Precise values for schedulers.
    static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
    static double realtimeAsDouble() { return realtime_; }

private:
    friend class Engine;
    static void Reset();

    static inline double delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0, realtime_ = 0;
    static inline double fixedDelta_ = 0.02, fixedTime_ = 0, timeScale_ = 1;
    static inline int frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};
