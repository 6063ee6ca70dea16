#pragma once
#include <string>

#include "platform/base/Vector.h"
#include "platform/core/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer2D.h"

// Draws a named sprite: data/sprites/<name>.png, else the shape data/sprites/<name>.json, else a placeholder.
class SpriteRenderer : public Renderer2D {
public:
    SpriteRenderer() : Renderer2D(Kind::Sprite) {}
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    Material material;
    static void Reflect(Fields<SpriteRenderer>& f);
};
