#pragma once
#include <string>
#include <vector>

#include "hero/CharChoice.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UIAnimateColor;

// An on-screen spell button: its parts, which the hero's spell writes, and its look per hero.
class UICharButtonHandler : public Behaviour {
public:
    struct ButtonData {
        CharChoice::Char character = CharChoice::Char::TALVEK;
        std::string icon;
        bool useTimer = true;
        bool useOutline = true;
        static void Reflect(Fields<ButtonData>& f);
    };

    Ref<Image> image;
    Ref<Text> timer;
    Ref<UIAnimateColor> animColor;
    Ref<GameObject> buttonBlock;
    std::vector<ButtonData> buttonData;
    Ref<Image> cooldownImage;
    Ref<Text> cooldownText;

    void SetData(CharChoice::Char character);

    static void Reflect(Fields<UICharButtonHandler>& f);

protected:
    void Start() override;
};
