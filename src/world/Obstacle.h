#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "world/HeroContact.h"

// An obstacle that hurts the hero for 5, at most once every 0.5 s.
class Obstacle : public Behaviour {
public:
    float delay = 0;  // re-arm countdown

    static void Reflect(Fields<Obstacle>& f);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    HeroEntries entries;
};
