#pragma once
#include <string>

#include "platform/core/ReflectDecl.h"
#include "platform/ui/Graphic.h"

// A sprite or a plain colour block, optionally filled only in part (bars, cooldown rings).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;

    void Emit(DrawList& list, const UIRect& screen, float alpha, float screenHeight) const override;
    static void Reflect(Fields<Image>& f);
};
REFLECT_ENUM(Image::Type, Simple, Sliced, Tiled, Filled);
REFLECT_ENUM(Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);
