#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"

class UIAnimateColor;

// Paints an image in a button's animated colour, fully opaque.
class UIColorToColor : public Behaviour {
public:
    Ref<Image> targetImage;
    Ref<UIAnimateColor> parentImage;

    static void Reflect(Fields<UIColorToColor>& f);

protected:
    void Update() override;
};
