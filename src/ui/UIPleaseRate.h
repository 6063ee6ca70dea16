#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Animator;

// The level exit's request to rate the game; the first rating grants a revive cake. Its continuation (the
// next level's start) runs when it closes, or at once when there is nothing to ask.
class UIPleaseRate : public Behaviour {
public:
    using ReturnCycle = std::function<void()>;

    static inline Ref<UIPleaseRate> pleaseRate;

    Ref<GameObject> clickBlock;
    Ref<GameObject> background;
    Ref<Animator> animPanel;
    Ref<GameObject> rateWithText;
    ReturnCycle returnCycle;

    static void Show(ReturnCycle returnCycle);
    static void ShowWithText(ReturnCycle returnCycle);
    static void Show();
    void RateGame();
    void NextGame();
    void Close();

    static void Reflect(Fields<UIPleaseRate>& f);

protected:
    void Awake() override;

private:
    void ShowPanelForm();
};
