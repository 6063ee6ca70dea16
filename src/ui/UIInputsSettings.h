#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/input/KeyCode.h"
#include "services/input/KeyCodeID.h"
#include "services/language/LocalText.h"

class Button;
class Text;
class UIInputID;

// The menu's key binding page, one page for the keyboard and one for the gamepad. A caught key that
// another action holds swaps with it; a reset restores the defaults after a question.
class UIInputsSettings : public Behaviour {
public:
    struct InputID {
        std::string keyName;
        KeyCodeID keyID = KeyCodeID::None;
        bool useCustom = false;
        std::string customName;
        KeyCode keypadKey = KeyCode::None;
        KeyCode gamepadKey = KeyCode::None;
        KeyCode defaultKeypadKey = KeyCode::None;
        KeyCode defaultGamepadKey = KeyCode::None;
        Ref<UIInputID> inputGraphics;

        static void Reflect(Fields<InputID>& f);
    };

    std::vector<InputID> inputs;
    bool isGamePadConstrolls = false;
    Color normalKeyColor = Color::white();
    Color solidKeyColor{0.6f, 0.6f, 0.6f, 1};
    Ref<GameObject> whiteblock;
    std::map<std::string, std::string> gamepadNames;
    Ref<Button> keypadBTN;
    Ref<Button> gamepadBTN;
    Ref<GameObject> selectKeyDialog;
    Ref<Text> selectKeyText;
    LocalText pressKeyText{"Нажмите клавишу для действия", "Press a key for this action"};
    LocalText wrongKeyText{"Некорректная клавиша для этого набора управления.",
                           "This button does not belong to this set of controls."};
    LocalText resetTitle{"Сброс настроек", "Reset controls"};
    LocalText resetQuestion{"Сбросить настройки управления по-умолчанию?",
                            "Reset the controls to their defaults?"};
    LocalText yesText{"Да", "Yes"};
    LocalText noText{"Нет", "No"};
    KeyCodeID waitingKeyID = KeyCodeID::None;
    bool waitingForKey = false;

    static inline Ref<UIInputsSettings> inputSettings;

    static void ShowChangeField(KeyCodeID keyID);
    void SetControlls(bool controllsID);
    void SkipToDefault();
    void ModalAnswerSkipToDefault(bool answer);
    void Redraw();
    std::string GetGamepadNameFor(const std::string& name) const;
    // Takes a caught key as the waiting action's binding (the catching of a key event ends here).
    void CatchKey(KeyCode code);

    static void Reflect(Fields<UIInputsSettings>& f);

protected:
    void Awake() override;
    void Update() override;

private:
    void _ShowChangeField(KeyCodeID keyID);
    InputID* Row(KeyCodeID id);
    int startedFrame_ = -1;
};
