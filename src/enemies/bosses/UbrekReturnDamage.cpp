/*
 * Shows a number taken from the boss at the hero's position. Update rounds currentTakeDamage and
 * redraws through SpriteDigits only when the rounded value has changed, then follows the active
 * hero. Once the boss is gone the readout destroys itself.
 */
#include "enemies/bosses/UbrekReturnDamage.h"

#include "enemies/bosses/BossUbrek.h"
#include "enemies/bosses/SpriteDigits.h"
#include "hero/Hero.h"
#include "platform/base/Mathf.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void UbrekReturnDamage::Update() {
    BossUbrek* boss = BossUbrek::ubrek.get();
    if (!boss) {
        Destroy(gameObject());
        SetEnabled(false);
        return;
    }
    int v = Mathf::RoundToInt(boss->currentTakeDamage);
    // Start has already drawn lastValue, so an equal first value needs no redraw.
    if (v != lastValue) {
        lastValue = v;
        Redraw();
    }
    if (Character* hero = Hero::Active()) transform()->SetPosition(Hero::TransformOf(hero)->position());
}

// The null colour leaves each place's own colour as it is.
void UbrekReturnDamage::Redraw() { SpriteDigits::Draw(lastValue, numSprites, nums, shads, nullptr); }

void UbrekReturnDamage::Reflect(Fields<UbrekReturnDamage>& f) {
    f("numSprites", &UbrekReturnDamage::numSprites);
    f("nums", &UbrekReturnDamage::nums);
    f("shads", &UbrekReturnDamage::shads);
    f("lastValue", &UbrekReturnDamage::lastValue);
}
REGISTER_COMPONENT(UbrekReturnDamage);
