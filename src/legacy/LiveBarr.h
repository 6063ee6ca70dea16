/*
 * Declares a heart bar that reads its boss's lives only when Refresh is called, so code that
 * changes them has to call it.
 */
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

namespace legacy {

class Boss;

// The shooting legacy boss's bar of four hearts.
class LiveBarr : public Behaviour {
public:
    std::vector<Ref<Transform>> hearts = std::vector<Ref<Transform>>(4);
    // Found in Awake and tested before use, because the boss can go before its bar does.
    Ref<Boss> monsterr;
    Ref<GameObject> oflivebar;

    void Refresh();
    void oflivebarr();

    static void Reflect(Fields<LiveBarr>& f);

    void Awake() override;
};

}  // namespace legacy
