#include "app/sandbox/SceneLink.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"

void SceneLink::Open() {
    if (scene.empty()) return Log::Warning("SceneLink on \"" + name() + "\" names no scene");
    SceneManager::LoadScene(scene);
}

void SceneLink::Reflect(Fields<SceneLink>& f) {
    f("scene", &SceneLink::scene);
    f.Method("Open", &SceneLink::Open);
}
REGISTER_COMPONENT(SceneLink);
