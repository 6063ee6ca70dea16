#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// The death wall: anything entering its area raises the wall and its platform.
class Stenasmerti : public Behaviour {
public:
    Ref<GameObject> Stena;
    Ref<GameObject> poyavlenieplatforme;

    void ofplat();

    static void Reflect(Fields<Stenasmerti>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
