#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The screens' one way to change scene, through the loading scene: a button hook ("Open") and the static
// Load that the menus, the map, the pause window and the level end call.
class UISceneRoad : public Behaviour {
public:
    int sceneID = 0;

    static void Load(int sceneID);
    void Open();

    static void Reflect(Fields<UISceneRoad>& f);
};
