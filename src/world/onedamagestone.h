#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A stone that bursts when the hero or a targeted shot reaches it; the hero takes `damage`.
class onedamagestone : public Behaviour {
public:
    Template debrisEffect;
    int damage = 20;
    bool enterDebris = false;  // fired once

    static void Reflect(Fields<onedamagestone>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
