#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "world/HeroContact.h"

// A hurting area: `health` at every entry of the hero.
class yronotmobof2 : public Behaviour {
public:
    int health = 0;

    static void Reflect(Fields<yronotmobof2>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    HeroEntries entries;
};
