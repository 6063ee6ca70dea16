#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Reflect.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"

// Something an interface draws in its rect; the target of pointer hits when raycastTarget is set.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    Color tint = Color::white();  // set by a selectable's colour transition, multiplies the colour

    // Adds this graphic's drawing for `screen` (pixels, origin bottom left) at the given group alpha.
    virtual void Emit(DrawList& list, const UIRect& screen, float alpha, float screenHeight) const = 0;
    Color DrawColor(float alpha) const;

    static void Reflect(Fields<Graphic>& f);
};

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

// A label; rich text tags are passed on to the renderer unless richText is off.
class Text : public Graphic {
public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    float fontSize = 14;
    Anchor alignment = Anchor::UpperLeft;
    bool richText = true;

    Text() { raycastTarget = false; }
    void Emit(DrawList& list, const UIRect& screen, float alpha, float screenHeight) const override;
    static void Reflect(Fields<Text>& f);
};
REFLECT_ENUM(Text::Anchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
             LowerLeft, LowerCenter, LowerRight);
