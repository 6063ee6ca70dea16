/*
 * Runs one boss fight at a time, with roomInited as the switch between idle and fighting.
 * EnterBossRoom swaps the arena's objects, spawns the boss, moves the hero and opens the health
 * panel, and ExitBossRoom undoes the swap and closes the panel. FixedUpdate watches currentBoss:
 * once that reference is empty during a fight, the room is closed and eventByEnd is invoked. Level
 * code reaches the static methods through LevelLinks, and these act on the arena held in bossRoom.
 */
#include "enemies/bosses/BossRoom.h"

#include "enemies/bosses/RoomEnterTrigger.h"
#include "hero/CharHandler.h"
#include "hero/DeathTrecker.h"
#include "hero/Hero.h"
#include "level/LevelHolds.h"
#include "level/LevelLinks.h"
#include "level/LevelSignals.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "services/persistence/GameHelper.h"

namespace {
// Every difficulty except EASY counts as hard here. Without a CharHandler the run counts as easy.
bool HardRun() {
    CharHandler* handler = CharHandler::charHandler.get();
    return handler && handler->currentDif != CharChoice::Difficult::EASY;
}

Vector2 BarPoint(EnemyBoss* boss) {
    Vector3 p = boss->transform()->position();
    return {p.x, p.y + 1.2f};
}
}  // namespace

void BossRoom::Awake() { bossRoom = this; }

bool BossRoom::IsInited() { return bossRoom && bossRoom->roomInited; }

void BossRoom::RestartBossRoom() {
    if (bossRoom) bossRoom->ExitBossRoom();
}

void BossRoom::EnterBossRoom() {
    if (roomInited) return;
    CheckLists(true);
    // Should the chosen prefab be empty or carry no EnemyBoss, currentBoss stays empty and the
    // next FixedUpdate ends the fight as won.
    const Template& preff = HardRun() ? currentHardBossPreff : currentEasyBossPreff;
    Vector3 at = bossAwakePoint ? bossAwakePoint->position() : transform()->position();
    GameObject* boss = preff ? Instantiate(preff, at) : nullptr;
    currentBoss = boss ? boss->GetComponent<EnemyBoss>() : nullptr;
    if (boss) {
        boss->transform()->SetPosition(at);
        boss->transform()->SetParent(transform(), true);
        boss->transform()->SetAsLastSibling();
    }
    Character* hero = Hero::Active();
    if (characterAwakePoint && hero) Hero::TransformOf(hero)->SetPosition(characterAwakePoint->position());
    if (chacacterCheckPoint) {
        Vector3 c = chacacterCheckPoint->position();
        DeathTrecker::SetPosition({c.x, c.y});
        if (GameHelper* helper = GameHelper::activeGameHelper.get()) helper->Save();
    }
    if (trigger) trigger->activeRoomTrigger = true;
    if (useHealthBar) {
        // The panel is closed before it is opened with this arena's data, and the health figures
        // follow only when there is a boss to read them from.
        LevelSignals::bossHealthClosed();
        LevelSignals::bossHealthOpened(bossRoomData);
        if (currentBoss)
            LevelSignals::bossHealthShown(currentBoss->MaxHealth(), currentBoss->CurHealth(),
                                          BarPoint(currentBoss.get()));
    }
    roomInited = true;
    Log::Info("[BossRoom] fight starts: " + std::string(boss ? boss->name : "no boss"));
}

void BossRoom::ExitBossRoom() {
    // A second call does nothing, so the lists are not switched back twice.
    if (!roomInited) return;
    CheckLists(false);
    // After a win the boss is already gone; this destroys one that is still alive when the fight
    // is broken off.
    if (currentBoss) Destroy(currentBoss->gameObject());
    if (trigger) trigger->activeRoomTrigger = false;
    if (useHealthBar) LevelSignals::bossHealthClosed();
    roomInited = false;
}

// With true, enableList goes on and disableList off; false reverses both. The handler's hook
// objects for the difficulty behave like disableList, off during the fight and on after it.
void BossRoom::CheckLists(bool enable) {
    for (const Ref<GameObject>& o : enableList)
        if (o) o->SetActive(enable);
    for (const Ref<GameObject>& o : disableList)
        if (o) o->SetActive(!enable);
    if (CharHandler* handler = CharHandler::charHandler.get())
        for (const Ref<GameObject>& o : HardRun() ? handler->hardHook : handler->easyHook)
            if (o) o->SetActive(!enable);
}

void BossRoom::RefreshHealthBar() {
    if (roomInited && LevelHolds::bossHealthShown && currentBoss && useHealthBar)
        LevelSignals::bossHealthShown(currentBoss->MaxHealth(), currentBoss->CurHealth(),
                                      BarPoint(currentBoss.get()));
}

void BossRoom::Update() { RefreshHealthBar(); }

void BossRoom::FixedUpdate() {
    RefreshHealthBar();
    if (!roomInited || currentBoss) return;
    // A level without a death tracker has no checkpoint to move; the fight still ends.
    Character* hero = Hero::Active();
    if (DeathTrecker* tracker = DeathTrecker::deathTrecker.get(); tracker && hero) {
        // The tracker's checkpoint moves to where the hero stands at the moment of victory, not to
        // chacacterCheckPoint.
        Vector3 h = Hero::TransformOf(hero)->position();
        tracker->checkPoint = {h.x, h.y};
    }
    // Closing the room clears roomInited, which keeps the same win from being handled again on the
    // next step.
    RestartBossRoom();
    Log::Info("[BossRoom] fight won");
    eventByEnd.Invoke();
}

void BossRoom::Reflect(Fields<BossRoom>& f) {
    f("bossAwakePoint", &BossRoom::bossAwakePoint);
    f("characterAwakePoint", &BossRoom::characterAwakePoint);
    f("chacacterCheckPoint", &BossRoom::chacacterCheckPoint);
    f("currentEasyBossPreff", &BossRoom::currentEasyBossPreff);
    f("currentHardBossPreff", &BossRoom::currentHardBossPreff);
    f("currentBoss", &BossRoom::currentBoss);
    f("enableList", &BossRoom::enableList);
    f("disableList", &BossRoom::disableList);
    f("trigger", &BossRoom::trigger);
    f("eventByDeath", &BossRoom::eventByDeath);
    f("eventByEnd", &BossRoom::eventByEnd);
    f("roomInited", &BossRoom::roomInited);
    f("useHealthBar", &BossRoom::useHealthBar);
    f("bossRoomData", &BossRoom::bossRoomData);
    f.Method("EnterBossRoom", &BossRoom::EnterBossRoom);
    f.Method("ExitBossRoom", &BossRoom::ExitBossRoom);
}
REGISTER_COMPONENT(BossRoom);

namespace {
// The constant exists for its initializer, which fills in the two LevelLinks hooks during static
// initialization, without a call from elsewhere.
[[maybe_unused]] const bool bossRoomLinked = [] {
    LevelLinks::owners.bossFightRunning = &BossRoom::IsInited;
    LevelLinks::owners.restartBossRoom = &BossRoom::RestartBossRoom;
    return true;
}();
}  // namespace
