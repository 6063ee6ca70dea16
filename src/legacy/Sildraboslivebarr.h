/*
 * Declares a heart bar that keeps a reference to its boss and redraws only when Refresh is called.
 */
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

namespace legacy {

// Declared here rather than included, because Sildraboss.h reaches this header through
// Sildramonster.h and would form a cycle.
class Sildraboss;

// The sword legacy boss's bar of four hearts.
class Sildraboslivebarr : public Behaviour {
public:
    std::vector<Ref<Transform>> hearts = std::vector<Ref<Transform>>(4);
    Ref<Sildraboss> monsterr;
    Ref<GameObject> oflivebar;

    void Refresh();
    void oflivebarr();

    static void Reflect(Fields<Sildraboslivebarr>& f);

    void Awake() override;
};

}  // namespace legacy
