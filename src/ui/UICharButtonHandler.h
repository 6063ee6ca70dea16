/*
 * Declares the spell button as a CharButton with a table of looks, one entry per hero, from which
 * SetData picks.
 */
#pragma once
#include <string>
#include <vector>

#include "hero/CharChoice.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/input/CharButton.h"

class UIAnimateColor;

// An on-screen spell button: its parts, which the hero's spell writes, and its look per hero.
class UICharButtonHandler : public CharButton {
public:
    struct ButtonData {
        CharChoice::Char character = CharChoice::Char::TALVEK;
        std::string icon;
        // When false, SetData destroys the timer's object.
        bool useTimer = true;
        bool useOutline = true;
        static void Reflect(Fields<ButtonData>& f);
    };

    Ref<UIAnimateColor> animColor;
    // Searched from the front, so of two entries for the same hero the first counts.
    std::vector<ButtonData> buttonData;

    void SetData(CharChoice::Char character);
    void BlockLook(bool blocked) override;

    static void Reflect(Fields<UICharButtonHandler>& f);

protected:
    void Start() override;
};
