#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "ui/UIEnemyHealth.h"

// The level's factory of floating enemy health bars.
class UIEnemyData : public Behaviour {
public:
    static inline Ref<UIEnemyData> data;
    Template preff;

    // A new bar under the factory, or none when the level has no factory.
    static UIEnemyHealth* GetHealthBar();

    static void Reflect(Fields<UIEnemyData>& f);

protected:
    void Awake() override { data = this; }
};
