#include "world/Finish.h"

#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void Finish::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = Character::activeCharacter.get();
    if (other && hero && other->gameObject() == hero->gameObject()) Destroy(gameObject());
}

void Finish::Reflect(Fields<Finish>& /*f*/) {}
REGISTER_COMPONENT(Finish);
