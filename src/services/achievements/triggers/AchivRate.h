#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Button hooks that count ratings, the story, the credits, potions, cakes and purchases.
class AchivRate : public AchievementTrigger {
public:
    bool seeChedits = false;  // the credits screen: counts after 100 s of watching
    static constexpr float kCreditsDelay = 100.f;

    void Start() override;
    void Rateachiv();
    void AchivHero();
    void Seecredits();
    void UseHeal();
    void UseEnergy();
    void UseImmortal();
    void Sildracake();
    void buy();

    static void Reflect(Fields<AchivRate>& f);
};
