/*
 * Checks a scene index before handing it to LoadingSceneManager; a bad index is logged and no load
 * starts.
 */
#include "ui/UISceneRoad.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "services/loading/LoadingSceneManager.h"

void UISceneRoad::Load(int sceneID) {
    // With five scenes in the build, 0 to 4 pass, while -1 and 5 are refused.
    if (sceneID < 0 || sceneID >= SceneManager::sceneCountInBuildSettings()) {
        Log::Warning("[Loading] no scene " + std::to_string(sceneID) + " in the build");
        return;
    }
    LoadingSceneManager::LoadScene(sceneID);
}

void UISceneRoad::Open() { Load(sceneID); }

void UISceneRoad::Reflect(Fields<UISceneRoad>& f) {
    f("sceneID", &UISceneRoad::sceneID);
    f.Method("Open", &UISceneRoad::Open);
}
REGISTER_COMPONENT(UISceneRoad);
