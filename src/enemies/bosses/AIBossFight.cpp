/*
 * Runs a boss fight as a list of stages with conditions, timers and a trigger. Each physics step
 * counts down the timers of the whole list and, once the current stage's action time has run out,
 * asks the stages in list order whether they are ready. At most one ordinary stage per step takes
 * over, after the old one is released, while ready side stages fire beside it. Conditions can read
 * a selector's currentStageID, so a stage may depend on the progress of a fight.
 */
#include "enemies/bosses/AIBossFight.h"

#include "enemies/Enemy.h"
#include "hero/Hero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "services/common/SmartMath.h"

namespace {
// Equal, NotEqual, then Less and More either strict or including the bound.
bool Compare(float measured, AIConditionSubtype subtype, float value, bool inclusive) {
    switch (subtype) {
        case AIConditionSubtype::Equal:
            return measured == value;
        case AIConditionSubtype::NotEqual:
            return measured != value;
        case AIConditionSubtype::Less:
            return inclusive ? measured <= value : measured < value;
        case AIConditionSubtype::More:
            return inclusive ? measured >= value : measured > value;
    }
    return false;
}
}  // namespace

bool AICondition::CheckCondition() {
    float value = float(valueAI);
    Character* hero = Hero::Active();
    switch (typeAI) {
        case AIConditionType::SelfHealth: {
            Enemy* enemy = targetAI ? targetAI->GetComponent<Enemy>() : nullptr;
            if (!enemy) return false;
            float percent = SmartMath::Percent(float(enemy->MaxHealth()), float(enemy->CurHealth()));
            // Strict here, but inclusive for the hero's health and for distance: More with a value
            // of 50 fails at exactly 50 percent for an enemy and passes for the hero.
            return Compare(percent, subtypeAI, value, false);
        }
        case AIConditionType::CharacterHealth:
            if (!hero) return false;
            return Compare(SmartMath::Percent(100, float(Hero::Health(hero))), subtypeAI, value, true);
        case AIConditionType::Stage: {
            if (subtypeAI != AIConditionSubtype::Equal && subtypeAI != AIConditionSubtype::NotEqual)
                return false;
            AIBossFight* fight = targetAI ? targetAI->GetComponent<AIBossFight>() : nullptr;
            if (!fight) return false;
            return Compare(float(fight->currentStageID), subtypeAI, value, false);
        }
        case AIConditionType::Distance: {
            // The hero overwrites the stored target, so a later check made with no active hero
            // falls back on the last object stored here.
            if (isTargetCharacter && hero) targetAI = Hero::ObjectOf(hero);
            if (!ownerAI || !targetAI) return false;
            Vector3 a = ownerAI->transform()->position(), b = targetAI->transform()->position();
            return Compare(Vector2::Distance({a.x, a.y}, {b.x, b.y}), subtypeAI, value, true);
        }
        default:
            return false;
    }
}

void AIFightStage::UpdateStage() {
    float dt = Time::deltaTime();
    _cooldown -= dt;
    _actionTime -= dt;
}

bool AIFightStage::ChechStage() {
    // A stage with no conditions is never ready, and a started one waits until SetDisabled clears
    // its flag.
    if (_cooldown > 0 || conditions.empty() || started) return false;
    for (AICondition& c : conditions)
        if (!c.CheckCondition()) return false;
    return true;
}

void AIFightStage::SetEnabled() {
    _cooldown = cooldown;
    _actionTime = actionTime;
    trigger.Invoke();
    started = true;
}

void AIFightStage::SetDisabled() {
    // Without cyrcled the flag stays set, so the stage runs once.
    if (cyrcled) started = false;
}

void AIBossFight::FixedUpdate() {
    for (AIFightStage& s : stages) s.UpdateStage();
    // If the list has become shorter, an old index would make Current() read past its end.
    if (currentIndex >= int(stages.size())) currentIndex = -1;
    if (Current()._actionTime > 0) return;
    bool chosen = false;
    for (size_t i = 0; i < stages.size(); ++i) {
        AIFightStage& stage = stages[i];
        if (!stage.enabled || !stage.ChechStage()) continue;
        if (!chosen && !stage.assync) {
            // An ordinary stage is released only when another takes over, so a cyrcled one cannot
            // directly follow itself.
            Current().SetDisabled();
            currentIndex = int(i);
            stage.SetEnabled();
            // Set after the trigger, so its calls still read the old number, while Stage
            // conditions later in this pass see the new one.
            currentStageID = int(i);
            chosen = true;
        } else if (stage.assync) {
            stage.SetEnabled();
            stage.SetDisabled();
        }
    }
}

void AICondition::Reflect(Fields<AICondition>& f) {
    f("ownerAI", &AICondition::ownerAI);
    f("targetAI", &AICondition::targetAI);
    f("isTargetCharacter", &AICondition::isTargetCharacter);
    f("typeAI", &AICondition::typeAI);
    f("subtypeAI", &AICondition::subtypeAI);
    f("valueAI", &AICondition::valueAI);
}

void AIFightStage::Reflect(Fields<AIFightStage>& f) {
    f("title", &AIFightStage::title);
    f("enabled", &AIFightStage::enabled);
    f("conditions", &AIFightStage::conditions);
    f("assync", &AIFightStage::assync);
    f("cyrcled", &AIFightStage::cyrcled);
    f("started", &AIFightStage::started);
    f("cooldown", &AIFightStage::cooldown);
    f("_cooldown", &AIFightStage::_cooldown);
    f("actionTime", &AIFightStage::actionTime);
    f("_actionTime", &AIFightStage::_actionTime);
    f("trigger", &AIFightStage::trigger);
}

void AIBossFight::Reflect(Fields<AIBossFight>& f) {
    f("currentStageID", &AIBossFight::currentStageID);
    f("stages", &AIBossFight::stages);
}
REGISTER_COMPONENT(AIBossFight);
