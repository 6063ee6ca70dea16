/*
 * Dresses a spell button for one hero and passes the blocked state on to its colour. Start does
 * this for the hero in play, and SetData can be called again for another one.
 */
#include "ui/UICharButtonHandler.h"

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "ui/UIAnimateColor.h"

void UICharButtonHandler::ButtonData::Reflect(Fields<ButtonData>& f) {
    f("character", &ButtonData::character);
    f("icon", &ButtonData::icon).Names("sprite");
    f("useTimer", &ButtonData::useTimer);
    f("useOutline", &ButtonData::useOutline);
}

void UICharButtonHandler::Reflect(Fields<UICharButtonHandler>& f) {
    f("image", &UICharButtonHandler::image);
    f("timer", &UICharButtonHandler::timer);
    f("animColor", &UICharButtonHandler::animColor);
    f("buttonBlock", &UICharButtonHandler::buttonBlock);
    f("buttonData", &UICharButtonHandler::buttonData);
    f("cooldownImage", &UICharButtonHandler::cooldownImage);
    f("cooldownText", &UICharButtonHandler::cooldownText);
}
REGISTER_COMPONENT(UICharButtonHandler);

void UICharButtonHandler::BlockLook(bool blocked) {
    // Only the flag is set here; UIAnimateColor::Update turns it into a colour.
    if (animColor) animColor->block = blocked;
}

void UICharButtonHandler::Start() {
    if (Hero::Active()) SetData(Hero::Kind(Hero::Active()));
}

void UICharButtonHandler::SetData(CharChoice::Char character) {
    // The first entry for the hero decides, and a hero without an entry leaves the button as it
    // was.
    for (const ButtonData& data : buttonData) {
        if (data.character != character) continue;
        if (image) image->sprite = data.icon;
        if (cooldownImage) cooldownImage->sprite = data.icon;
        // The toolkit draws no outline effect, so there is nothing to take away without useOutline.
        if (!data.useTimer && timer) {
            // The reference is cleared with the object so later code finds no timer. This is
            // one-way: a later hero with useTimer set does not bring it back.
            Destroy(timer->gameObject());
            timer.Reset();
        }
        return;
    }
}
