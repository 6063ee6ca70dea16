#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/UIEvent.h"

enum class AIConditionType { Null = 0, SelfHealth = 1, CharacterHealth = 2, Stage = 3, Distance = 4 };
enum class AIConditionSubtype { Equal = 0, NotEqual = 1, Less = 2, More = 3 };

// One condition of a fight stage: the health of an enemy or the hero, another selector's stage, or the
// distance between two objects, compared with a value.
struct AICondition {
    Ref<GameObject> ownerAI;
    Ref<GameObject> targetAI;
    bool isTargetCharacter = false;
    AIConditionType typeAI = AIConditionType::Null;
    AIConditionSubtype subtypeAI = AIConditionSubtype::Equal;
    int valueAI = 0;

    bool CheckCondition();

    static void Reflect(Fields<AICondition>& f);
};

// A stage of a scripted boss fight: when every condition holds it fires its calls, then waits its cooldown.
struct AIFightStage {
    std::string title;
    bool enabled = true;
    std::vector<AICondition> conditions;
    bool assync = false;  // a side stage, fired beside the current one
    bool cyrcled = false;
    bool started = false;
    float cooldown = 60;
    float _cooldown = 0;
    float actionTime = 0;
    float _actionTime = 0;
    UIEvent trigger;

    void UpdateStage();
    bool ChechStage();
    void SetEnabled();
    void SetDisabled();

    static void Reflect(Fields<AIFightStage>& f);
};

// The stage selector of a boss fight: each physics step the first ready ordinary stage becomes the current
// one and every ready side stage fires.
class AIBossFight : public Behaviour {
public:
    int currentStageID = 0;
    AIFightStage currentStage;
    std::vector<AIFightStage> stages;

    static void Reflect(Fields<AIBossFight>& f);

protected:
    void FixedUpdate() override;

private:
    int currentIndex = -1;  // -1: the default record before the first choice
    AIFightStage& Current() { return currentIndex >= 0 ? stages[currentIndex] : currentStage; }
};

REFLECT_ENUM(AIConditionType, Null, SelfHealth, CharacterHealth, Stage, Distance);
REFLECT_ENUM(AIConditionSubtype, Equal, NotEqual, Less, More);
