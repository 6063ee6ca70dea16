/*
 * Sets an image to the icon matching a hero. Start asks for the active hero first and falls back
 * on the stored choice; with neither, the image keeps its sprite.
 */
#include "ui/UICharImageHandler.h"

#include "hero/Hero.h"
#include "platform/core/Reflect.h"

void UICharImageHandler::ImageData::Reflect(Fields<ImageData>& f) {
    f("character", &ImageData::character);
    f("icon", &ImageData::icon).Names("sprite");
}

void UICharImageHandler::Reflect(Fields<UICharImageHandler>& f) {
    f("image", &UICharImageHandler::image);
    f("imageData", &UICharImageHandler::imageData);
}
REGISTER_COMPONENT(UICharImageHandler);

// Out of a level (the map) the hero in play is the one chosen.
void UICharImageHandler::Start() {
    if (Hero::Active())
        SetData(Hero::Kind(Hero::Active()));
    else if (CharChoice::charChoice)
        SetData(CharChoice::charChoice->character);
}

void UICharImageHandler::SetData(CharChoice::Char character) {
    // The first matching entry wins, and a hero not in the list leaves the picture unchanged.
    for (const ImageData& data : imageData)
        if (data.character == character) {
            if (image) image->sprite = data.icon;
            return;
        }
}
