#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Sets the language id or code and makes every label of the scene follow.
class UILanguageManager : public Behaviour {
public:
    Ref<GameObject> engButton;
    Ref<GameObject> rusButton;
    int lang = 0;  // the id last set through this manager

    static Ref<UILanguageManager> manager;

    static void SetGameLang(int lang);
    void SetLang(int lang);
    static void SetGameLang(const std::string& lang);
    void SetLang(const std::string& lang);
    void Refresh();

    static void Reflect(Fields<UILanguageManager>& f);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowStoredFlag();
};
