#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"

// Keeps one image in another's colour, always opaque.
class UIColorHandler : public Behaviour {
public:
    Ref<Image> targetImage;
    Ref<Image> currentImage;
    static void Reflect(Fields<UIColorHandler>& f);

protected:
    void Update() override;
};
