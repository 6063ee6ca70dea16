#pragma once
#include <vector>

#include "enemies/bosses/BossRoomData.h"
#include "enemies/bosses/EnemyBoss.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/ui/UIEvent.h"

class RoomEnterTrigger;

// A boss arena: idle until the hero walks into its entry trigger, then a fight with a boss of the running
// difficulty and the boss panel; it ends won when the boss's object is gone, or on the hero's respawn.
class BossRoom : public Behaviour {
public:
    static inline Ref<BossRoom> bossRoom;  // the arena created last

    Ref<Transform> bossAwakePoint;
    Ref<Transform> characterAwakePoint;
    Ref<Transform> chacacterCheckPoint;
    Template currentEasyBossPreff;
    Template currentHardBossPreff;
    Ref<EnemyBoss> currentBoss;
    std::vector<Ref<GameObject>> enableList;
    std::vector<Ref<GameObject>> disableList;
    Ref<RoomEnterTrigger> trigger;
    UIEvent eventByDeath;
    UIEvent eventByEnd;
    bool roomInited = false;
    bool useHealthBar = true;
    BossRoomData bossRoomData;

    static bool IsInited();
    static void RestartBossRoom();
    void EnterBossRoom();
    void ExitBossRoom();
    void CheckLists(bool enable);

    static void Reflect(Fields<BossRoom>& f);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void RefreshHealthBar();
};
