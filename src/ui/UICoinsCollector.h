#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Animator;
class Image;
class Text;

// The in-level display's two coin counts: the coins of this level and the coin bank.
class UICoinsCollector : public Behaviour {
public:
    static inline Ref<UICoinsCollector> collector;

    Ref<Image> icon;
    Ref<Text> count;
    Ref<Text> ownCoins;
    Ref<Animator> anim;
    int lastCount = 0;

    static void UpdateCounter(int value);

    static void Reflect(Fields<UICoinsCollector>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;
};
