/*
 * Saves progress and moves the respawn point when the entries tracker reports that the hero came
 * in; exits are passed to the same tracker.
 */
#include "world/Checkpoint.h"

#include "hero/Hero.h"
#include "level/UILevelInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "services/persistence/GameHelper.h"
#include "services/settings/SettingManager.h"

void Checkpoint::Awake() {
    // The level is still waking, so the keeper is looked up among its own objects.
    if (Scene* scene = gameObject()->scene())
        for (const auto& object : scene->objects())
            if (auto* keeper = object->GetComponent<GameHelper>()) {
                gameHelper = keeper;
                return;
            }
    gameHelper = FindObjectOfType<GameHelper>();
}

void Checkpoint::OnTriggerEnter2D(Collider2D* other) {
    if (!entries.Enter(other)) return;
    UILevelInfo::SaveData();
    // Without an active helper only the level statistics are saved; the snapshot, the settings
    // call and the respawn point are skipped.
    if (!GameHelper::activeGameHelper) return;
    if (gameHelper) gameHelper->Save();
    if (SettingManager* settings = SettingManager::settings.get()) settings->Start();
    Vector3 p = transform()->position();
    // The point lies 0.5 to the right of this object and 1.4 below it, so a checkpoint at (10, 5)
    // hands over (10.5, 3.6).
    if (Character* hero = Hero::Active()) Hero::CatchCheckPoint(hero, {p.x + 0.5f, p.y - 1.4f});
}

void Checkpoint::OnTriggerExit2D(Collider2D* other) { entries.Exit(other); }

void Checkpoint::Reflect(Fields<Checkpoint>& f) { f("gameHelper", &Checkpoint::gameHelper); }
REGISTER_COMPONENT(Checkpoint);
