/*
 * Declares the switches as independent components that share no state. Each one's public Refs are
 * its links, its protected overrides are the engine's way in, and its public void methods are
 * hooks for callers. Reflect makes links and hooks known by name. No class here handles a trigger
 * exit, so what an entry switches is not undone when the visitor leaves.
 */
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// A forward declaration is enough, since the overrides only take a pointer.
class Collider2D;

// The level's one-line switches: a touch, the start of the scene or a hook switches linked objects.
// "Any" scripts react to every collider, hero scripts to the hero's, shot scripts to shots.

class Turnon2 : public Behaviour {
public:
    Ref<GameObject> on, on2, offf;
    void ons();
    static void Reflect(Fields<Turnon2>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Works once: it switches `on`, hides the hero and then destroys its own object.
class Turnonandof : public Behaviour {
public:
    Ref<GameObject> on;
    static void Reflect(Fields<Turnonandof>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Swaps two objects on any touch: the first link goes off and the second comes on.
class openwall : public Behaviour {
public:
    Ref<GameObject> vhodpoyavlene, vhodveklyhenee;
    static void Reflect(Fields<openwall>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class ontext : public Behaviour {
public:
    Ref<GameObject> text;
    static void Reflect(Fields<ontext>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class ontext2 : public Behaviour {
public:
    Ref<GameObject> text, text2;
    static void Reflect(Fields<ontext2>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Acts at once when the hero enters; no delay or clock is involved.
class Ontime : public Behaviour {
public:
    Ref<GameObject> on;
    static void Reflect(Fields<Ontime>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class ontriger : public Behaviour {
public:
    Ref<GameObject> on2, on3;
    static void Reflect(Fields<ontriger>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Any touch turns `on` and `can1` on and `of` off.
class OnTainik : public Behaviour {
public:
    Ref<GameObject> on, of, can1;
    static void Reflect(Fields<OnTainik>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class ofcoins : public Behaviour {
public:
    Ref<GameObject> coinses;
    static void Reflect(Fields<ofcoins>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Any collider brings the coins on, while ofcoins takes them off for the hero alone.
class oncoins : public Behaviour {
public:
    Ref<GameObject> coinses;
    static void Reflect(Fields<oncoins>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class onbullet : public Behaviour {
public:
    Ref<GameObject> on;
    static void Reflect(Fields<onbullet>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Opens once both watched objects are gone (or were never set).
class vklnapese : public Behaviour {
public:
    // `on` is what gets opened; `of` and `of1` are only watched and never switched from here.
    Ref<GameObject> on, of, of1;
    static void Reflect(Fields<vklnapese>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Stays in place after a touch, so each later entry activates the boss link again.
class vklyheneeubreka : public Behaviour {
public:
    Ref<GameObject> boss;
    static void Reflect(Fields<vklyheneeubreka>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// The single-use form of vklyheneeubreka: its object is destroyed after the first touch.
class vklyhenesurpriza : public Behaviour {
public:
    Ref<GameObject> boss;
    static void Reflect(Fields<vklyhenesurpriza>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class AudioOn : public Behaviour {
public:
    // musicon() activates all three. musicoff() deactivates the first two but only stops the
    // Animator of `objects`.
    Ref<GameObject> Batlesword, Text, objects;
    void musicon();
    void musicoff();
    static void Reflect(Fields<AudioOn>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Takes away the box colliders of the linked objects and leaves the objects themselves active.
class ofcollider : public Behaviour {
public:
    Ref<GameObject> onone, col;
    static void Reflect(Fields<ofcollider>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

class Onstart : public Behaviour {
public:
    Ref<GameObject> On;
    static void Reflect(Fields<Onstart>& f);

protected:
    void Start() override;
};

class Ofstart : public Behaviour {
public:
    Ref<GameObject> Offmusic;
    static void Reflect(Fields<Ofstart>& f);

protected:
    void Start() override;
};

// Does the same work as Onstart, but under its own type and field names, so the two cannot be
// exchanged where they are found by name.
class Starting : public Behaviour {
public:
    Ref<GameObject> startin;
    static void Reflect(Fields<Starting>& f);

protected:
    void Start() override;
};

// Has no trigger or Start of its own, so nothing happens until a hook is called.
class onoftrigeer : public Behaviour {
public:
    Ref<GameObject> onone, ontwo;
    void on1();
    void on2();
    static void Reflect(Fields<onoftrigeer>& f);
};

// Keeps no link: the hero is looked up whenever a hook runs.
class ofchar2 : public Behaviour {
public:
    void ofchar();
    void onchar();
    static void Reflect(Fields<ofchar2>& f);
};

// Asks the sword arena's counter to check its conditions; nothing in a scene without one.
class checkswords : public Behaviour {
public:
    void check();
    static void Reflect(Fields<checkswords>& f);
};

// Logs whether its object has a UI mask.
class CheckMask : public Behaviour {
public:
    static void Reflect(Fields<CheckMask>& f);

protected:
    // Looks once, so a mask added or switched later is not reported.
    void Start() override;
};
