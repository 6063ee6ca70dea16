#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Button;
class OnScreenButton;

// An on-screen button of the phone controls: pressed state, the horizontal value it reports, time since
// press.
class UIInputHandle : public Behaviour {
public:
    bool input = false;
    float horizontal = 0;
    float timer = 0;  // 999 marks a release that has just happened
    Ref<Button> button;
    float horizontalOnPress = 0;  // what a touch reports as horizontal: -1 and 1 on the run buttons

    void Down();
    void Up();
    void Horizontal(float x);
    void Flush();
    void ExitAll();
    bool Interactable() const;

    static void Reflect(Fields<UIInputHandle>& f);

protected:
    void Awake() override;
    void Update() override;

private:
    bool Touched() const;
    Ref<OnScreenButton> touch_;
    bool touched_ = false;
};
