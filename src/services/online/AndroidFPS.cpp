/*
 * Measures the frame rate on Android by counting frames over short windows of unscaled time, then
 * publishes it as a whole number in the shared totalFps.
 */
#include "services/online/AndroidFPS.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(AndroidFPS);

void AndroidFPS::Reflect(Fields<AndroidFPS>& f) {
    f("frameCount", &AndroidFPS::frameCount);
    f("time_", &AndroidFPS::time_);
    f("fps", &AndroidFPS::fps);
    f("updateRate", &AndroidFPS::updateRate);
}

void AndroidFPS::Update() {
    if (!Device::IsAndroid()) return;
    frameCount += 1;
    time_ += Time::unscaledDeltaTime();
    // At the default rate of 4 a window closes once more than 0.25 s has gathered; testing the
    // rate first keeps zero out of the division.
    if (updateRate > 0 && 1 / updateRate < time_) {
        fps = frameCount / time_;
        frameCount = 0;
        time_ -= 1 / updateRate;
    }
    totalFps = int(fps);
}
