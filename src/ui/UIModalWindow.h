#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Text;

// The game's one yes/no window: every confirmation (quitting, starting a level, settings, bindings) asks
// here.
class UIModalWindow : public Behaviour {
public:
    using ReturnValue = std::function<void(bool)>;

    static inline Ref<UIModalWindow> modalWindow;

    Ref<GameObject> modalPanel;
    Ref<Text> header;
    Ref<Text> content;
    Ref<Text> yesText;
    Ref<Text> noText;
    Ref<GameObject> yesButton;  // selected when the window opens, so keyboard and gamepad answer at once
    ReturnValue returnValue;

    // A question asked while another is open replaces it; nothing without a window.
    static void ShowModal(ReturnValue returnValue, const std::string& header, const std::string& content,
                          const std::string& yesText, const std::string& noText);
    static bool IsOpen();
    void ButtonCallback(bool value);

    static void Reflect(Fields<UIModalWindow>& f);

protected:
    void Awake() override;

private:
    Ref<GameObject> selectedBefore_;
};
