#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 16: counts when the level starts.
class OpenlevelsAchivs16 : public AchievementTrigger {
public:
    void Start() override;

    static void Reflect(Fields<OpenlevelsAchivs16>& f);
};
