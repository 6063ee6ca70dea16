/*
 * Turns button events into achievement counts: each registered method reports one fixed link and
 * condition. Seecredits can also be started by a timer from Start.
 */
#include "services/achievements/triggers/AchivRate.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(AchivRate);

void AchivRate::Reflect(Fields<AchivRate>& f) {
    f("seeChedits", &AchivRate::seeChedits);
    // Scene data calls these by their registered text, so renaming one breaks the buttons wired to
    // it.
    f.Method("Rateachiv", &AchivRate::Rateachiv);
    f.Method("AchivHero", &AchivRate::AchivHero);
    f.Method("Seecredits", &AchivRate::Seecredits);
    f.Method("UseHeal", &AchivRate::UseHeal);
    f.Method("UseEnergy", &AchivRate::UseEnergy);
    f.Method("UseImmortal", &AchivRate::UseImmortal);
    f.Method("Sildracake", &AchivRate::Sildracake);
    f.Method("buy", &AchivRate::buy);
}

void AchivRate::Start() {
    if (seeChedits) Invoke("Seecredits", kCreditsDelay);
}

void AchivRate::Rateachiv() { Report("helprazrab", "Hel_001"); }
void AchivRate::AchivHero() { Report("historywin", "His_001"); }
void AchivRate::Seecredits() { Report("credits", "credit_001"); }
// The three Useses methods share an achievement link but keep separate counters, such as
// Useses_Heal_001.
void AchivRate::UseHeal() { Report("Useses", "Heal_001"); }
void AchivRate::UseEnergy() { Report("Useses", "Energy_001"); }
void AchivRate::UseImmortal() { Report("Useses", "Immortal_001"); }
void AchivRate::Sildracake() { Report("Cake", "Sildracake_001"); }
void AchivRate::buy() { Report("Buy", "Buy_001"); }
