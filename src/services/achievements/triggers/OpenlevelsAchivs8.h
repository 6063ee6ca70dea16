#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 8: counts when the level starts.
class OpenlevelsAchivs8 : public AchievementTrigger {
public:
    void Start() override;

    static void Reflect(Fields<OpenlevelsAchivs8>& f);
};
