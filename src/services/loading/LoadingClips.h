#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/loading/ClipInfo.h"

// The loading screen's tip: a different one each time the screen shows, in the player's language.
class LoadingClips : public Behaviour {
public:
    Ref<Image> image;
    Ref<Text> text;
    std::vector<ClipInfo> clips;
    int currentID = 0;
    bool useForEditor = false;
    int editorClipID = 0;
    Ref<GameObject> Translates;

    static constexpr const char* kClipKey = "LoadingClipID";

    void OnEnable() override;

    static void Reflect(Fields<LoadingClips>& f);
};
