#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Scales a rect so a picture of `size` pixels fits the screen.
class UIImageFit : public Behaviour {
public:
    Ref<RectTransform> rect;
    Ref<Image> image;
    Vector2 size;
    static void Reflect(Fields<UIImageFit>& f);

protected:
    void OnEnable() override;
};
