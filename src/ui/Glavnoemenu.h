#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// The oldest main menu: a level chooser over the main panel; Escape closes the chooser.
class Glavnoemenu : public Behaviour {
public:
    std::string Click;
    Ref<AudioSource> source;
    Ref<GameObject> levelChanger;
    Ref<GameObject> levelgame;
    Ref<GameObject> Osnovnoemenu;

    void Levelbuttons(int level);
    void Exit();
    void OnclickStart();
    void OnclickStartGame();
    void OnclickBackMenu();
    void OnclickExit();

    static void Reflect(Fields<Glavnoemenu>& f);

protected:
    void Update() override;
};
