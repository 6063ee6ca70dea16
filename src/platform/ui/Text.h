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
    // A text wider than its rect wraps inside it, and shrinks (to 60% at most) while it still overflows.
    struct Fitted {
        std::string source, text;
        float fontSize = 0, size = 0, width = -1, height = -1;
        bool rich = true, real = false;
        float laidOutHeight = -1;  // of `text`, measured once it is asked for
    };
    const Fitted& Fit(float width, float height) const;
    float FittedHeight() const;  // of the last fitted text
    mutable Fitted fit_;
};
REFLECT_ENUM(Text::Anchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
             LowerLeft, LowerCenter, LowerRight);
