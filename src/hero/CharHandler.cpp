#include "hero/CharHandler.h"

#include "hero/Character.h"
#include "hero/DeathTrecker.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"
#include "platform/services/Device.h"
#include "services/persistence/GameHelper.h"
#include "world/PortalManager.h"
#include "world/SmartPackerManager.h"
#include "world/WalkablePlatform.h"

namespace {
// The level is still waking, so scene-wide look-ups do not see it yet; its own objects do.
template <class T>
T* FindInScene(const GameObject* self) {
    Scene* scene = self->scene();
    if (!scene) return FindObjectOfType<T>();
    for (const auto& object : scene->objects())
        if (object->IsAlive())
            if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}
}  // namespace

Vector2 CharHandler::getSpawn() const {
    if (spawnPoint) {
        Vector3 p = spawnPoint->position();
        return {p.x, p.y};
    }
    return startPosition;
}

void CharHandler::Awake() {
    charHandler = this;
    // The packed level state, written when the phone sends the game to the background.
    gameObject()->AddComponent<SmartPackerManager>()->Begin();
    Device::SetSleepTimeout(Device::NeverSleep);
    CharChoice::Difficult d = useDefault ? diffDefault : CharChoice::GetDifficult();
    currentDif = d;
    // Destruction comes first, so an object in both lists is gone on HARD; its activation then does nothing.
    if (!easyHook.empty() && !hardHook.empty()) {
        auto& drop = d == CharChoice::Difficult::HARD ? easyHook : hardHook;
        auto& keep = d == CharChoice::Difficult::HARD ? hardHook : easyHook;
        for (auto& o : drop)
            if (o) Destroy(o.get());
        for (auto& o : keep)
            if (o) o->SetActive(true);
    }
    Vector2 spawn = getSpawn();
    Character* hero = FindInScene<Character>(gameObject());
    if (hero)
        hero->transform()->SetPosition({spawn.x, spawn.y, 0});
    else
        Log::Warning("[CharHandler] the level has no hero; set up without one");
    WalkablePlatform::RestartPoints();
    // The first snapshot waits for the end of the first frame, once the saveable objects have registered.
    if (GameHelper* helper = FindInScene<GameHelper>(gameObject()))
        StartCoroutine([](Ref<GameHelper> keeper) -> Routine {
            co_await WaitForEndOfFrame();
            if (keeper) keeper->Save();
        }(Ref<GameHelper>(helper)));
    DeathTrecker* tracker = DeathTrecker::GetOrCreate();
    Vector2 at = spawn;
    if (hero) {
        Vector3 p = hero->transform()->position();
        at = {p.x, p.y};
    }
    if (PortalManager* portal = PortalManager::ClosestPortal(at)) portal->ForceOpenNonEffect();
    tracker->checkPoint = spawn;
    DeathTrecker::SetPosition(spawn);
}

void CharHandler::SetHooks(bool active) {
    CharHandler* handler = charHandler.get();
    if (!handler) return;
    for (auto& o : handler->easyHook)
        if (o) o->SetActive(active);
    for (auto& o : handler->hardHook)
        if (o) o->SetActive(active);
}

void CharHandler::HideLevel() { SetHooks(false); }

void CharHandler::ShowLevel() { SetHooks(true); }

void CharHandler::Reflect(Fields<CharHandler>& f) {
    f("levelCharacter", &CharHandler::levelCharacter);
    f("showControlls", &CharHandler::showControlls);
    f("easyHook", &CharHandler::easyHook);
    f("hardHook", &CharHandler::hardHook);
    f("startPosition", &CharHandler::startPosition);
    f("spawnPoint", &CharHandler::spawnPoint);
    f("currentDif", &CharHandler::currentDif);
    f("useDefault", &CharHandler::useDefault);
    f("diffDefault", &CharHandler::diffDefault);
}
REGISTER_COMPONENT(CharHandler);
