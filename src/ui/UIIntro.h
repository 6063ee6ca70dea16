#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Text;

// The level title banner shown for 4 s when a level starts.
class UIIntro : public Behaviour {
public:
    static inline Ref<UIIntro> intro;
    static constexpr float kShowSeconds = 4;

    Ref<GameObject> fieldPanel;  // carries the banner's animator
    Ref<Text> title;

    static void PushIntro();
    void LateFlush();

    static void Reflect(Fields<UIIntro>& f);

protected:
    void Awake() override;
};
