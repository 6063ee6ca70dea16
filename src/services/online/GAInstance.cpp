#include "services/online/GAInstance.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/services/PlatformServices.h"

REGISTER_COMPONENT(GAInstance);

void GAInstance::Reflect(Fields<GAInstance>& f) { f("_google", &GAInstance::_google); }

Analytics* GAInstance::google() {
    GAInstance* self = instance.get();
    return self && self->_google ? &PlatformServices::GetAnalytics() : nullptr;
}

void GAInstance::SendEvent(const std::string& category, const std::string& eventType,
                           const std::string& eventLabel, int value) {
    if (Analytics* a = google()) a->DesignEvent(category, eventType, eventLabel, value);
}

void GAInstance::Error(const std::string& text, bool isFatal) {
    if (Analytics* a = google()) a->Exception(text, isFatal);
}

void GAInstance::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    // Tracking runs with the instance, as it does again after each return from the background.
    if (_google) PlatformServices::GetAnalytics().StartTracking();
}

void GAInstance::Update() {
    if (instance.get() == this) AddPlayTime(Time::deltaTime());
}

void GAInstance::AddPlayTime(double seconds) {
    playSeconds_ += seconds;
    // Rounded, so 600 frames of 1/60 s read 1000 and not 999 from the float sum.
    timer = int64_t(std::llround(playSeconds_ * 100.0));
}

void GAInstance::OnApplicationPause(bool paused) {
    if (instance.get() != this || !_google) return;
    if (paused)
        ReportPlayTime();
    else
        PlatformServices::GetAnalytics().StartTracking();
}

// A desktop session may never go to the background; its play time is reported when it quits.
void GAInstance::OnApplicationQuit() {
    if (instance.get() == this && _google && PlatformServices::GetAnalytics().tracking()) ReportPlayTime();
}

void GAInstance::ReportPlayTime() {
    Analytics& a = PlatformServices::GetAnalytics();
    a.Timing("Gameplay", timer, "Time game", "Time");
    a.StopTracking();
    timer = 0;
    playSeconds_ = 0;
}
