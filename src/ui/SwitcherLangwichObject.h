#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "services/settings/SettingsData.h"

// Shows the Russian or the English version of an object by the two-way language id.
class SwitcherLangwichObject : public Behaviour {
public:
    Ref<GameObject> Eng;
    Ref<GameObject> Rus;
    static inline SettingsData data;

    static void Reflect(Fields<SwitcherLangwichObject>& f);

protected:
    void Start() override;
};
