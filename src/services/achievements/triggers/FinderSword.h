#pragma once
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"
#include "platform/physics/Collider2D.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// The hidden sword: counts any hero contact, then switches its collider off when it has one.
class FinderSword : public AchievementTrigger {
public:
    Ref<Collider2D> Collider;

    void OnTriggerEnter2D(Collider2D* other) override;
    void Offcollider();

    static void Reflect(Fields<FinderSword>& f);
};
