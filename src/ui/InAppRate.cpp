/*
 * Runs the review flow in two asynchronous steps through one shared instance. Start claims the
 * static slot, RatePlease forwards to the instance that holds it, and LetsRate launches the review
 * from inside the reply to its request.
 */
#include "ui/InAppRate.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/services/PlatformServices.h"

void InAppRate::Start() {
    // The first instance to start keeps the slot; a later one destroys itself and leaves it
    // untouched.
    if (_inAppRate && _inAppRate.get() != this) {
        Destroy(this);
        return;
    }
    _inAppRate = this;
}

void InAppRate::RatePlease() {
    if (!_inAppRate) {
        Log::Info("[InAppRate] Error cant found InAppRate");
        return;
    }
    _inAppRate->LetsRate();
}

void InAppRate::LetsRate() {
    PlatformServices::Review().RequestReviewFlow(
        [self = Ref<InAppRate>(this)](ReviewError error, const ReviewInfo& info) {
            if (error != ReviewError::NoError) {
                Log::Info(std::string("[InAppRate] Error by get ReviewInfo:") + ReviewErrorName(error));
                return;
            }
            // The component may be gone by the time the reply arrives, so the handle is tested
            // before use.
            if (!self) return;
            self->_playReviewInfo = info;
            PlatformServices::Review().LaunchReviewFlow(info, [self](ReviewError launched) {
                // Cleared before the error check, so a failed launch leaves no old info behind.
                if (self) self->_playReviewInfo.reset();
                if (launched != ReviewError::NoError)
                    Log::Info(std::string("[InAppRate] Error by reauets for Review:") +
                              ReviewErrorName(launched));
            });
        });
}

void InAppRate::Reflect(Fields<InAppRate>& f) { f.Method("LetsRate", &InAppRate::LetsRate); }
REGISTER_COMPONENT(InAppRate);
