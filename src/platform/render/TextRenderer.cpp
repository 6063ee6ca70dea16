/*
 * Lists the label's fields by name for reflection and registers the component; the sorting fields
 * come from its base class.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/Reflect.h"

void TextRenderer::Reflect(Fields<TextRenderer>& f) {
    f("text", &TextRenderer::text);
    f("fontSize", &TextRenderer::fontSize);
    f("color", &TextRenderer::color);
    f("alignment", &TextRenderer::alignment);
    f("sortingLayerName", &TextRenderer::sortingLayerName);
    f("sortingOrder", &TextRenderer::sortingOrder);
}

REGISTER_COMPONENT(TextRenderer);
