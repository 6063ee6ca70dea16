#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 1: counts when the level starts.
class OpenlevelsAchivs1 : public AchievementTrigger {
public:
    void Start() override;

    static void Reflect(Fields<OpenlevelsAchivs1>& f);
};
