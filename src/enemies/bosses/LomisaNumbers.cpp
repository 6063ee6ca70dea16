/*
 * Keeps a number over the hero that reflects the boss's aura. Update works out Value from the
 * aura's ID, its time and the stage, calls Redraw only when the number or the aura has changed,
 * and then moves to the hero. Without a boss it removes itself.
 */
#include "enemies/bosses/LomisaNumbers.h"

#include <algorithm>
#include <cmath>

#include "enemies/bosses/BossLomisa.h"
#include "enemies/bosses/SpriteDigits.h"
#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace {
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Rhe(double v) { return std::nearbyint(v); }
}  // namespace

int LomisaNumbers::auraID() const {
    BossLomisa* boss = BossLomisa::bossLomisa.get();
    return boss ? boss->auraID : 0;
}

int LomisaNumbers::Value() {
    BossLomisa* boss = BossLomisa::bossLomisa.get();
    if (!boss) return 0;
    double t = Rhe(boss->auraTime);
    bool hard = boss->HardStage();
    switch (boss->auraID) {
        case 0: {
            double h0 = hard ? boss->resistanceHardRate : 1;
            // Snaps the time to the nearest multiple of the range: with t 7 and range 5, 1.4
            // rounds to 1 and steps is 5. A multiplier of 2 and a rate of 1 then give 10.
            double steps = Rhe(t / boss->resistanceRange) * boss->resistanceRange;
            return int(Rhe(std::min(h0 * Rhe(steps) * boss->resistanceMultiply, 100.0)));
        }
        case 1: {
            double h1 = hard ? boss->damageHardRate : 1;
            double steps = Rhe(Rhe(t / boss->damageRange) * boss->damageRange);
            // Here the multiplier is added to the steps, and one is taken off after the cap, so
            // the result is at most 99. Steps of 5, rate 1 and multiplier 3 give 7.
            return int(std::min(Rhe(steps + h1 * boss->damageMultiply), 100.0)) - 1;
        }
        case 2: {
            if (hard) return 0;
            double steps = Rhe(Rhe(t / boss->energyBurnRange) * boss->energyBurnRange);
            return int(std::min(Rhe(steps + boss->energyBurnMultiply), 100.0)) - 1;
        }
        default:
            return 0;
    }
}

void LomisaNumbers::Update() {
    BossLomisa* boss = BossLomisa::bossLomisa.get();
    if (!boss) {
        Destroy(gameObject());
        SetEnabled(false);
        return;
    }
    // Shown again before the check below may hide it, so the digits return once the hard stage's
    // aura 2 is over.
    if (numbersList && !numbersList->activeSelf()) numbersList->SetActive(true);
    int v = Value();
    if (boss->auraID == 2 && boss->HardStage() && numbersList) numbersList->SetActive(false);
    // The aura is compared too, because an equal number may need another colour.
    if (v != lastValue || boss->auraID != lastAura) {
        lastValue = v;
        lastAura = boss->auraID;
        Redraw();
    }
    if (Character* hero = Hero::Active()) transform()->SetPosition(Hero::TransformOf(hero)->position());
}

void LomisaNumbers::Redraw() {
    // An aura with no entry in auraColors passes a null colour instead of reading past the list.
    const Color* color =
        lastAura >= 0 && size_t(lastAura) < auraColors.size() ? &auraColors[size_t(lastAura)] : nullptr;
    SpriteDigits::Draw(lastValue, numSprites, nums, shads, color);
}

void LomisaNumbers::Reflect(Fields<LomisaNumbers>& f) {
    f("numbersList", &LomisaNumbers::numbersList);
    f("numSprites", &LomisaNumbers::numSprites);
    f("nums", &LomisaNumbers::nums);
    f("shads", &LomisaNumbers::shads);
    f("auraColors", &LomisaNumbers::auraColors);
    f("lastValue", &LomisaNumbers::lastValue);
    f("lastAura", &LomisaNumbers::lastAura);
}
REGISTER_COMPONENT(LomisaNumbers);
