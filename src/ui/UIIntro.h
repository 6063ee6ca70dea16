#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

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
