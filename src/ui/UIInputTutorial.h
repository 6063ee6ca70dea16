#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/input/KeyCode.h"
#include "services/input/KeyCodeID.h"

class Text;

// The input help: writes the current bindings as formatted text, group by group.
class UIInputTutorial : public Behaviour {
public:
    struct InputUIKey {
        std::string keyIDEng;
        std::string keyIDRus;
        std::string customKey;
        std::string customKeyRus;             // the custom key in Russian; the English one when empty
        std::vector<std::string> translates;  // the action's name in the translation slots
        std::vector<std::string> customKeyTranslates;  // and the custom key's
        bool leftSideHeader = false;
        KeyCodeID keyID = KeyCodeID::None;
        KeyCode defaultKeypadKey = KeyCode::None;
        KeyCode defaultGamepadKey = KeyCode::None;

        static void Reflect(Fields<InputUIKey>& f);
    };
    struct InputUIBlank {
        std::string keyGroupEng;
        std::string keyGroupRus;
        std::vector<std::string> translates;  // the group's name in the translation slots
        Ref<Text> parentBlock;
        std::vector<InputUIKey> inputs;

        static void Reflect(Fields<InputUIBlank>& f);
    };

    std::vector<InputUIBlank> inputs;

    void Rebuild();
    static std::string HelpGamepadName(KeyCode code);

    static void Reflect(Fields<UIInputTutorial>& f);

protected:
    void OnEnable() override;
};
