/*
 * Declares a menu component whose state is a set of public scene-object references plus a sound
 * source, and whose public handlers take no arguments except the one that receives a level number.
 * Reflect is static because it describes the class rather than one instance.
 */
#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// The older main menu with its level, hero-choice and shop panels.
class Glavnoemenus : public Behaviour {
public:
    std::string Click;
    Ref<GameObject> scena1;
    Ref<GameObject> levelChanger;
    Ref<GameObject> levelgame;
    Ref<GameObject> Menuigre;
    Ref<GameObject> charChoose;
    Ref<GameObject> shop;
    Ref<AudioSource> source;

    void Levelbuttons(int level);
    void Exit();
    void OnclickStart();
    void OnclickstartLevelscren();
    void Returnmenu();
    void OnclickStartGame();
    void OnclickBackMenu();
    void OnclickExit();
    void scenoff();
    void shopon();
    void shopof();

    static void Reflect(Fields<Glavnoemenus>& f);
};
