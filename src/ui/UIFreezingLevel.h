#pragma once
#include "platform/core/GameObject.h"
#include "ui/UIValueBar.h"

// The hero's freezing level in cold levels; hidden until the cold meter first asks for it.
class UIFreezingLevel : public UIValueBar<UIFreezingLevel> {
public:
    Ref<GameObject> freezingBar;

    // Shows the bar; it is never hidden again in the scene.
    static void Show();

    static void Reflect(Fields<UIFreezingLevel>& f);
};
