#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The death screen's rewarded-video button: one request per showing of its panel.
class UIWatchVideo : public Behaviour {
public:
    bool canShowAd = false;

    void WatchVideo();

    static void Reflect(Fields<UIWatchVideo>& f);

protected:
    void OnEnable() override;
};
