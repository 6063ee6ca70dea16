#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// The two-step chooser: a hero from a row of presets, then the difficulty; each step stores its choice in
// the hero-and-difficulty carrier.
class UICharChoice : public Behaviour {
public:
    struct UICharPresset {
        std::string name;
        int ID = 0;
        Ref<GameObject> animation;  // the hero's animated preview
        Ref<GameObject> outline;    // the highlight frame of the preset's button
        std::string condition;      // a preference key; empty: no condition

        static void Reflect(Fields<UICharPresset>& f);
    };

    Ref<GameObject> charsPanel;
    Ref<GameObject> diffPanel;
    int currentID = 0;
    int diffID = 0;
    std::vector<UICharPresset> chars;

    void SetCharChoice(int ID);
    void ApplyChoice();
    void SetDiffChoice(int ID);
    void ApplyAll();
    static bool CheckCondition(const std::string& condition);

    static void Reflect(Fields<UICharChoice>& f);

protected:
    void Start() override;
    void OnEnable() override;
};
