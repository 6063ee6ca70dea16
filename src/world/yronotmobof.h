#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "world/HeroContact.h"

// A hurting area: 5 at every entry of the hero.
class yronotmobof : public Behaviour {
public:
    static void Reflect(Fields<yronotmobof>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    HeroEntries entries;
};
