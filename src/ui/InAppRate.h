#pragma once
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/services/InAppReview.h"

// Starts the store's in-app review flow: request it, then launch it with what the request gave.
class InAppRate : public Behaviour {
public:
    static inline Ref<InAppRate> _inAppRate;
    std::optional<ReviewInfo> _playReviewInfo;

    static void RatePlease();
    void LetsRate();

    static void Reflect(Fields<InAppRate>& f);

protected:
    void Start() override;
};
