#pragma once
#include <optional>

#include "enemies/bosses/BossRoomData.h"
#include "level/LevelHolds.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The boss panel of the in-level display: health as "current/max", a bar, and a portrait and name that
// change as the boss's health falls. The boss arena shows, updates and hides it.
class UIBossHealth : public Behaviour {
public:
    static inline Ref<UIBossHealth> currentBossHealth;
    static inline bool& inited = LevelHolds::bossHealthShown;

    Ref<Transform> healthRect;
    Ref<GameObject> healthPanel;
    Ref<Image> bossPortreit;
    Ref<Text> bossName;
    Ref<Text> bossHealth;
    float maxHealthLenght = 100;
    Ref<RectTransform> healthBar;
    std::optional<BossRoomData> bossData;

    static void ShowBossHealth(const BossRoomData& data);
    static void HideBossHealth();
    static void UpdateBossHealth(int maxHealth, int curHealth, Vector2 position);

    static void Reflect(Fields<UIBossHealth>& f);

protected:
    void Awake() override { currentBossHealth = this; }
};
