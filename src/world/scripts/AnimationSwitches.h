#pragma once
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"

class Collider2D;

// Switches of animation controllers (portals that open and close, animated scenery) and of sprite drawing.

class ofanimator : public Behaviour {
public:
    Ref<Animator> portal_anim;
    void ofanimato();
    void offanimatorr();
    void onanimator();
    void onanimatorr();
    static void Reflect(Fields<ofanimator>& f);
};

// Takes the controller off its own object at start.
class offf : public Behaviour {
public:
    static void Reflect(Fields<offf>& f);

protected:
    void Start() override;
};

class onanimator : public Behaviour {
public:
    static void Reflect(Fields<onanimator>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class Onanimator2 : public Behaviour {
public:
    Ref<Animator> portal_anim;
    void onanimator();
    void ofanimator();
    static void Reflect(Fields<Onanimator2>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Holds the portal's "of" parameter false while the hero stands in it.
class Onanimator3 : public Behaviour {
public:
    Ref<Animator> portal_anim;
    static void Reflect(Fields<Onanimator3>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};

class Onandexit : public Behaviour {
public:
    bool ispassed = false;
    Ref<Animator> portal_anim;
    Ref<GameObject> on;
    Ref<GameObject> of;
    void onanimatorr();
    static void Reflect(Fields<Onandexit>& f);

protected:
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};

class Smenapovorota : public Behaviour {
public:
    Ref<SpriteRenderer> mySpriteRenderer;
    void onright();
    void onleft();
    static void Reflect(Fields<Smenapovorota>& f);
};

// Lifts earth, water and cave sprites over whoever walks in, and puts them back after a while.
class OnOrderSprite : public Behaviour {
public:
    Ref<SpriteRenderer> Earch, Earch2, Water, Water2, Cave, Cave2;
    float timeToInvoke = 3;
    void ReturnOrder();
    static void Reflect(Fields<OnOrderSprite>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
