#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 4: counts when the level starts.
class OpenlevelsAchivs4 : public AchievementTrigger {
public:
    void Start() override;

    static void Reflect(Fields<OpenlevelsAchivs4>& f);
};
