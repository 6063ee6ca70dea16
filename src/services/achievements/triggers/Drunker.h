#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// The tavern: counts every time the hero's body walks in.
class Drunker : public AchievementTrigger {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<Drunker>& f);
};
