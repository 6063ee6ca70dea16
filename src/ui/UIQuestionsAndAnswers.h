#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A trigger area kept for older levels; its contact changes nothing.
class UIQuestionsAndAnswers : public Behaviour {
public:
    static void Reflect(Fields<UIQuestionsAndAnswers>& f);
};
