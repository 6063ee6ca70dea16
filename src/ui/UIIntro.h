#pragma once
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"

// The level title banner shown when a level starts.
class UIIntro : public Behaviour {
public:
    Ref<GameObject> fieldPanel;

    static inline Ref<UIIntro> intro;

    static void PushIntro();

    static void Reflect(Fields<UIIntro>& f);

protected:
    void Awake() override;
};
