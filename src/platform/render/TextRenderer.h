#pragma once
#include <string>

#include "platform/base/Vector.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/Renderer2D.h"

// A text label placed in the world; its font size is the line height in world units.
class TextRenderer : public Renderer2D {
public:
    TextRenderer() : Renderer2D(Kind::Text) {}
    std::string text;
    float fontSize = 0.5f;  // world units of line height
    Color color = Color::white();
    int alignment = 1;  // 0 left, 1 centre, 2 right of the transform
    static void Reflect(Fields<TextRenderer>& f);
};
