#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Opens the menu's input settings page by itself when the player left a level for it from the pause window.
class InputSettingsHandler : public Behaviour {
public:
    static inline bool openInputSettings = false;
    static constexpr int kInputSettingsWindow = 5;

    void OpenSettings();

    static void Reflect(Fields<InputSettingsHandler>& f);

protected:
    void OnEnable() override;
};
