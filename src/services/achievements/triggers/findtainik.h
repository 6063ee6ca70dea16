#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// A hideout: the hero's body finds it once a visit, then it goes.
class findtainik : public AchievementTrigger {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<findtainik>& f);

private:
    bool fired_ = false;
};
