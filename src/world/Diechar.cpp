/*
 * Sorts what reaches the zone by the kind of contact. A solid collision brings an item back to the
 * hero, while a trigger contact hides a jumping item or kills the hero or an enemy.
 */
#include "world/Diechar.h"

#include "enemies/Enemy.h"
#include "hero/Hero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/achievements/AchievementManager.h"
#include "world/HeroContact.h"
#include "world/JumpingItem.h"

void Diechar::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* item = collision.gameObject();
    if (!item || !item->CompareTag("Item")) return;
    Character* hero = Hero::Active();
    if (!hero) return;
    Vector3 p = Hero::Position(hero);
    item->transform()->SetPosition({p.x, p.y + 2, p.z});
    // Without this the item would keep its falling speed after the move above the hero.
    if (auto* body = item->GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
    if (auto* jumping = item->GetComponent<JumpingItem>()) jumping->Show();
}

void Diechar::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* object = other->gameObject();
    if (object->CompareTag("Item"))
        if (auto* jumping = object->GetComponent<JumpingItem>()) {
            // An item without a JumpingItem is not stopped here and goes on to the collider checks
            // below.
            jumping->Hide();
            return;
        }
    // Only the hero's round collider counts, so his other shapes do not kill twice.
    if (!other->IsExactly<CircleCollider2D>()) return;
    if (Character* hero = HeroOf(other)) {
        // A hero already dead must not report the death achievements again.
        if (Hero::IsDead(hero)) return;
        Hero::CutHealth(hero, 99999, false);
        AchievementManager::SetData("Sadist", "Sad_001", 1);
        if (Hero::Kind(hero) == CharChoice::Char::SILDRA)
            AchievementManager::SetData("SildraDeath", "DeathSildra", 1);
        else if (Hero::Kind(hero) == CharChoice::Char::TALVEK)
            AchievementManager::SetData("TalvekDeath", "DeathTalvek", 1);
        return;
    }
    // The collider test above applies here too, so an enemy dies only through a round collider.
    if (Enemy* enemy = object->GetComponent<Enemy>()) enemy->Kill();
}

void Diechar::Reflect(Fields<Diechar>& /*f*/) {}
REGISTER_COMPONENT(Diechar);
