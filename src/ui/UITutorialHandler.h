#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The main menu's offer to play the tutorial level, made until the player accepts or declines it.
class UITutorialHandler : public Behaviour {
public:
    int tutorialLevelID = 0;

    void TutorialStart();
    void DisableTutorial();
    void EnableTutorial();

    static void Reflect(Fields<UITutorialHandler>& f);

protected:
    void Start() override;
};
