/*
 * Keeps the player's answer to the tutorial offer in the stored preference TutorialDisabled and
 * hides the offer once that is set. Accepting and declining both store the answer; accepting also
 * loads the tutorial level.
 */
#include "ui/UITutorialHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "ui/UISceneRoad.h"

void UITutorialHandler::Start() {
    // A missing key reads as 0, so the offer shows on a first run; any positive value hides it.
    if (Prefs::GetInt("TutorialDisabled", 0) > 0) gameObject()->SetActive(false);
}

void UITutorialHandler::TutorialStart() {
    DisableTutorial();
    UISceneRoad::Load(tutorialLevelID);
    gameObject()->SetActive(false);
}

void UITutorialHandler::DisableTutorial() {
    Prefs::SetInt("TutorialDisabled", 10);
    Prefs::Save();
}

void UITutorialHandler::EnableTutorial() {
    // Only the preference changes here; a hidden offer is looked at again in the next Start.
    Prefs::SetInt("TutorialDisabled", 0);
    Prefs::Save();
}

void UITutorialHandler::Reflect(Fields<UITutorialHandler>& f) {
    f("tutorialLevelID", &UITutorialHandler::tutorialLevelID);
    f.Method("TutorialStart", &UITutorialHandler::TutorialStart);
    f.Method("DisableTutorial", &UITutorialHandler::DisableTutorial);
    f.Method("EnableTutorial", &UITutorialHandler::EnableTutorial);
}
REGISTER_COMPONENT(UITutorialHandler);
