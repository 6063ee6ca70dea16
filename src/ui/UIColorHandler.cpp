/*
 * Each frame takes the colour of targetImage, the source here, and writes it to currentImage once
 * both are set.
 */
#include "ui/UIColorHandler.h"

#include "platform/core/Reflect.h"

void UIColorHandler::Update() {
    if (!targetImage || !currentImage) return;
    Color c = targetImage->color;
    currentImage->color = {c.r, c.g, c.b, 1};
}

void UIColorHandler::Reflect(Fields<UIColorHandler>& f) {
    f("targetImage", &UIColorHandler::targetImage);
    f("currentImage", &UIColorHandler::currentImage);
}
REGISTER_COMPONENT(UIColorHandler);
