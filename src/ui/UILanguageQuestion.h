#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The first-start question panel: its buttons answer with a language id.
class UILanguageQuestion : public Behaviour {
public:
    Ref<GameObject> questionDeck;

    void ReturnAnswer(int ID);

    static void Reflect(Fields<UILanguageQuestion>& f);
};
