#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "ui/CustomResolution.h"

class UIMenuSettings;

// Applies the stored resolution once per run on the desktop; on the first run picks the closest entry.
class ScreenResolutionManager : public Behaviour {
public:
    Ref<UIMenuSettings> menuSettings;
    static inline bool isLoaded = false;

    void LoadAndApply();
    static int GetClosestResolutionID(const std::vector<CustomResolution>& resolutions);

    static void Reflect(Fields<ScreenResolutionManager>& f);

protected:
    void Awake() override;
    void OnEnable() override;
};
