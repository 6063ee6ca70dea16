#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/input/KeyCode.h"

// A control of the phone form: held while a touch or the mouse is down inside its rect. It holds `key` in
// Input while pressed (so gameplay reads it as that key), and answers by action name.
class OnScreenButton : public Behaviour {
public:
    std::string key;     // a key name ("Space", "LeftArrow"); "" holds no key
    std::string action;  // a name other code asks for: OnScreenButton::GetButton("Jump")

    bool pressed() const { return pressed_; }
    static bool GetButton(const std::string& action);

    void Refresh(bool pressedNow);  // by the interface system at the start of the frame
    static void Reflect(Fields<OnScreenButton>& f);

protected:
    void Awake() override;
    void OnDisable() override { Refresh(false); }

private:
    bool pressed_ = false;
};
