#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

class Cargo;
class ChainHook;
class Collider2D;

// A chain of hinged segments hanging a cargo from a fixed hook; a shot cuts a segment and the cargo falls.
class Chain : public Behaviour {
public:
    Ref<Rigidbody2D> hook;
    Template sigment;  // one segment: a body with a hinge joint, a trigger collider and a ChainHook
    bool autoCalculate = false;
    int sigments = 0;
    Ref<Cargo> cargo;

    void GenerateChain();
    void DestroyChain(ChainHook* hook);

    static void Reflect(Fields<Chain>& f);

protected:
    void Start() override;
};

// On each segment: a shot through it cuts the chain there.
class ChainHook : public Behaviour {
public:
    Ref<Chain> parentChain;

    void DestroyChain();

    static void Reflect(Fields<ChainHook>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

// What the chain carries; a cut releases the bay's contents.
class Cargo : public Behaviour {
public:
    float distanceFromEnd = 0.3f;
    Ref<Transform> cargoBay;
    bool lateDestroy = false;

    void ConnectAtLastChain(Rigidbody2D* body);
    void OnChainDestroy();
    void LateDestroy();

    static void Reflect(Fields<Cargo>& f);
};
