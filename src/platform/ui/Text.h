#pragma once
#include <string>

#include "platform/core/ReflectDecl.h"
#include "platform/ui/Graphic.h"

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

private:
    float Height() const;  // of the laid-out text
    struct Measured {
        std::string text;
        float fontSize = 0;
        bool rich = false, real = false;
        float height = -1;
    };
    mutable Measured measured_;
};
REFLECT_ENUM(Text::Anchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
             LowerLeft, LowerCenter, LowerRight);
