#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Collider2D;
class GameObject;

// A one-shot level marker: reports ("Debug", "Collider", "Trigger<ID>") the first time the hero's body
// enters.
class TrigerCheck : public Behaviour {
public:
    int ID = 0;

    // Whether an object carries the hero. The hero sets it; until then nothing counts as the hero.
    static inline std::function<bool(GameObject*)> carriesHero;

    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<TrigerCheck>& f);

private:
    bool reported_ = false;  // the destroy lands at the end of the frame; a second contact must not report
};
