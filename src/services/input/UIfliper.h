#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Toggle;

// The scene's switch between the right-hand and the left-hand on-screen layout; remembers the choice.
class UIfliper : public Behaviour {
public:
    Ref<GameObject> Left;
    Ref<GameObject> Right;
    Ref<Toggle> toggleId;
    std::string KeyOf = "ScreenDirectionSaveKey";

    int currSide = 0;  // 0 right-hand, 1 left-hand; another stored value is kept as it is

    void switchMode(bool value);

    static void Reflect(Fields<UIfliper>& f);

protected:
    void Awake() override;
    void Start() override;
};
