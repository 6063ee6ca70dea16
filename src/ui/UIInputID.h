#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "services/input/KeyCodeID.h"

class Text;

// One row of the key binding screen: its button asks the screen to catch a key for the row's action.
class UIInputID : public Behaviour {
public:
    KeyCodeID keyCodeID = KeyCodeID::None;
    Ref<Text> inputKeyCode;

    void BeginChange();

    static void Reflect(Fields<UIInputID>& f);
};
