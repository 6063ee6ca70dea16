/*
 * Looks the scene's name up among the build scenes: a match loads by index through the loading
 * screen's manager, and any other name goes directly to SceneManager. An empty name only logs a
 * warning.
 */
#include "app/sandbox/SceneLink.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "services/loading/LoadingSceneManager.h"

void SceneLink::Open() {
    if (scene.empty()) return Log::Warning("SceneLink on \"" + name() + "\" names no scene");
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i)
        if (SceneManager::NameOfBuildIndex(i) == scene) return LoadingSceneManager::LoadScene(i);
    SceneManager::LoadScene(scene);
}

void SceneLink::Reflect(Fields<SceneLink>& f) {
    f("scene", &SceneLink::scene);
    f.Method("Open", &SceneLink::Open);
}
REGISTER_COMPONENT(SceneLink);
