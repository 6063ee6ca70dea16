#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/input/KeyCode.h"
#include "services/input/KeyCodeID.h"

class UIInputHandle;
class UIfliper;

// Answers logical actions from a keyboard key, a gamepad button and an on-screen button per action.
class UIInputManager : public Behaviour {
public:
    // Set while a portrait dialog is open; the level points it at its hold.
    static inline const bool* portraitShown = nullptr;
    // One binding of one layout.
    struct InputTrigger {
        std::string buttonKey;
        KeyCodeID keycodeID = KeyCodeID::None;
        KeyCode keypadKey = KeyCode::None;
        KeyCode gamepadKey = KeyCode::None;
        Ref<UIInputHandle> handle;
        KeyCode defaultKeypad = KeyCode::None;
        KeyCode defaultGamepad = KeyCode::None;

        static void Reflect(Fields<InputTrigger>& f);
    };

    std::vector<InputTrigger> inputs;      // right-hand layout
    std::vector<InputTrigger> inputsLeft;  // left-hand layout
    Ref<GameObject> leftPanel;
    Ref<GameObject> rightPanel;
    Ref<UIfliper> uifliper;

    static inline Ref<UIInputManager> input;

    static bool GetKey(KeyCodeID keyID);
    static bool GetKeyDown(KeyCodeID keyID);
    static bool GetKeyUp(KeyCodeID keyID);
    static float GetHorizontal();
    static float inputSpeed();
    static bool isGamepadExists();
    static void FlushInputs();
    static void Clean();
    static void InitializeAgain();
    // The first trigger of the active layout for the action; nullptr without one or without a manager.
    static InputTrigger* GetInputButton(KeyCodeID keyID);

    // Stored binding keys: "<action>Keyboard" and "<action>Gamepad".
    static std::string KeyboardPrefKey(KeyCodeID id);
    static std::string GamepadPrefKey(KeyCodeID id);
    // The bindings used while nothing is stored (shared with the binding screen and the input help).
    static KeyCode DefaultKeyboard(KeyCodeID id);
    static KeyCode DefaultGamepad(KeyCodeID id);

    static void Reflect(Fields<UIInputManager>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <typename KeyTest, typename HandleAnswer>
    static bool Query(KeyCodeID keyID, KeyTest keyTest, HandleAnswer handleAnswer);
    std::vector<InputTrigger>& Active();
    void Init();
    void FlushActive();
};
