#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Tiny level helpers: a tutorial background switch, a log marker and a joke dialog's answers.

class BackgroundSwitcher : public Behaviour {
public:
    Ref<GameObject> main;
    Ref<GameObject> tutorial;
    static void Reflect(Fields<BackgroundSwitcher>& f);

protected:
    void Start() override;
};

class DebugMark : public Behaviour {
public:
    std::string debugMark;
    static void Reflect(Fields<DebugMark>& f);

protected:
    void Start() override;
};

class SimpleDialogCallback : public Behaviour {
public:
    void AnswerYes();
    void AnswerNo();
    static void Reflect(Fields<SimpleDialogCallback>& f);
};
