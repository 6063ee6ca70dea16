#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 15: counts when the level starts.
class OpenlevelsAchivs15 : public AchievementTrigger {
public:
    void Start() override;

    static void Reflect(Fields<OpenlevelsAchivs15>& f);
};
