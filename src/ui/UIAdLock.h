#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "services/language/LocalText.h"

class Text;

// Covers the level while a rewarded video loads; lets go by itself after 10 s.
class UIAdLock : public Behaviour {
public:
    static inline Ref<UIAdLock> adLock;

    int lang = 0;
    Ref<GameObject> blackmask;
    Ref<Text> title;
    float timer = 0;
    LocalText waitText{"Ожидайте загрузки рекламы", "Wait for AD loading"};

    static void SetLock(bool isLocked);

    static void Reflect(Fields<UIAdLock>& f);

protected:
    void Awake() override;
    void Update() override;
};
