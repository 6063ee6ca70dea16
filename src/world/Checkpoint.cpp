#include "world/Checkpoint.h"

#include "hero/Character.h"
#include "hero/LevelLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "services/persistence/GameHelper.h"
#include "services/settings/SettingManager.h"

void Checkpoint::Awake() { gameHelper = FindObjectOfType<GameHelper>(); }

void Checkpoint::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->gameObject()->GetComponent<Character>()) return;
    LevelLinks::SaveLevelStatistics();
    if (!GameHelper::activeGameHelper) return;
    if (gameHelper) gameHelper->Save();
    if (SettingManager* settings = SettingManager::settings.get()) settings->Start();
    Vector3 p = transform()->position();
    if (Character* hero = Character::activeCharacter.get()) hero->CatchCheckPoint({p.x + 0.5f, p.y - 1.4f});
}

void Checkpoint::Reflect(Fields<Checkpoint>& f) { f("gameHelper", &Checkpoint::gameHelper); }
REGISTER_COMPONENT(Checkpoint);
