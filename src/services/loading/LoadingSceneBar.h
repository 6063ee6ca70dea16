#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"

// The loading screen's progress bar: a filled image the loader writes as the level loads.
class LoadingSceneBar : public Behaviour {
public:
    static inline Ref<LoadingSceneBar> loadBar;
    Ref<Image> image;

    void SetFill(float amount);
    void OnEnable() override;

    static void Reflect(Fields<LoadingSceneBar>& f);
};
