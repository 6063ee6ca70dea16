#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class UILanguageHandler;

// The main menu: a set of windows of which one is shown at a time; 0 is the main page, 5 the input settings.
class UITotalMenuManager : public Behaviour {
public:
    struct MenuWindow {
        std::string name;
        Ref<GameObject> panel;
        Ref<GameObject> outborders;
        Ref<GameObject> header;
        bool returnButton = false;
        bool useBorders = false;
        Ref<GameObject> firstSelected;  // where keyboard and gamepad start on this window

        static void Reflect(Fields<MenuWindow>& f);
    };

    static inline Ref<UITotalMenuManager> manager;

    Ref<UILanguageHandler> Exit;
    Ref<UILanguageHandler> Quest;
    Ref<UILanguageHandler> Yes;
    Ref<UILanguageHandler> No;
    Ref<GameObject> returnButton;
    Ref<GameObject> windowBorders;
    std::vector<MenuWindow> windows;
    int currentWindow = 0;

    static void OpenMenu(int ID);
    void OpenMenuPanel(int ID);
    void BackToMenu();
    void ExitGame();
    void TrueExitGame(bool val);

    static void Reflect(Fields<UITotalMenuManager>& f);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool catchingKey_ = false;
};
