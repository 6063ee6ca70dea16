/*
 * Lists the sprite renderer's fields, inherited sorting ones included, for reflection.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Reflect.h"

void SpriteRenderer::Reflect(Fields<SpriteRenderer>& f) {
    // The word in Names matches the key under which Sprites.cpp registers its check.
    f("sprite", &SpriteRenderer::sprite).Names("sprite");
    f("color", &SpriteRenderer::color);
    f("flipX", &SpriteRenderer::flipX);
    f("flipY", &SpriteRenderer::flipY);
    f("sortingLayerName", &SpriteRenderer::sortingLayerName);
    f("sortingOrder", &SpriteRenderer::sortingOrder);
    f("material", &SpriteRenderer::material);
}

REGISTER_COMPONENT(SpriteRenderer);
