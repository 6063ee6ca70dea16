#include "enemies/AISummon.h"

#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void AISummon::FixedUpdate() {
    Character* hero = Character::activeCharacter.get();
    if (hero && hero->lockPlayer) return;
    lifeTime -= Time::deltaTime();
    if (lifeTime > 0) return;
    if (effect) Instantiate(effect, transform()->position());
    Destroy(gameObject());
    SetEnabled(false);
}

void AISummon::Reflect(Fields<AISummon>& f) {
    f("lifeTime", &AISummon::lifeTime);
    f("effect", &AISummon::effect);
}
REGISTER_COMPONENT(AISummon);
