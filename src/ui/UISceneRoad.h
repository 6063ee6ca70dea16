#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The screens' one way to change scene: a button hook ("Open") and the static Load that the menus, the map,
// the pause window and the level end call. The loader connects `loader` so every change goes through the
// loading scene; until then the scene is loaded directly.
class UISceneRoad : public Behaviour {
public:
    int sceneID = 0;

    static inline std::function<void(int sceneID)> loader;

    static void Load(int sceneID);
    void Open();

    static void Reflect(Fields<UISceneRoad>& f);
};
