#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Character;
class Collider2D;

// Scene switches with hooks that animation events and buttons call: they stage a level or cut-scene by
// switching linked objects on and off. A link left unset is skipped.

// Switches `on` when the hero walks in (his capsule only), and again after a delay; may arm the skip prompt.
class TurnOn : public Behaviour {
public:
    Ref<GameObject> on;
    Ref<GameObject> offf;
    float timeToInvoke = 0;
    bool useSkip = false;

    // The skip prompt arms itself through this when the level has one: (callback, showShadows).
    static inline std::function<void(std::function<void()>, bool)> skipWith;

    void CloseBySkip();
    void SimpleMethod();
    void onn() { SimpleMethod(); }
    void onhelper() { SimpleMethod(); }
    void ons();
    void ons2() { ons(); }
    void off();
    void offing();
    void offon();
    void onandof();
    void onandof2();
    void offcollider() {}

    static void Reflect(Fields<TurnOn>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class turnon3 : public Behaviour {
public:
    Ref<GameObject> on;
    Ref<GameObject> on2;
    Ref<GameObject> on3;
    Ref<GameObject> offf;
    Ref<Character> character;

    void ons();
    void offscen();
    void ofCharecter();
    void of();
    void onCharecter();
    void onn();
    void onn2();

    static void Reflect(Fields<turnon3>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class Turnoncan : public Behaviour {
public:
    Ref<GameObject> on;
    Ref<GameObject> of;
    Ref<GameObject> can1;
    Ref<GameObject> can2;
    Ref<GameObject> img;

    void ons();
    void Onandof();
    void off();
    void onCharecter1();
    void onCharecter();
    void onn();
    void offf();
    void onnn();
    void onmusic();
    void ofmusic();
    void offff();
    void close();
    void open();
    void Destroy();
    void Oncharacter3();

    static void Reflect(Fields<Turnoncan>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class Omdialog : public Behaviour {
public:
    Ref<GameObject> on;
    Ref<GameObject> offf;
    Ref<GameObject> on2;
    Ref<GameObject> dialog;
    Ref<GameObject> predmet;

    void ons();
    void on3();
    void picter();
    void cutenergy();

    static void Reflect(Fields<Omdialog>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class destroywall : public Behaviour {
public:
    Ref<GameObject> wall;
    Ref<GameObject> vhod;
    Ref<GameObject> Animeon;

    void destroy();
    void on();

    static void Reflect(Fields<destroywall>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
