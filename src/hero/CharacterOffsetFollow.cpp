#include "hero/CharacterOffsetFollow.h"

#include "hero/Character.h"
#include "platform/core/Reflect.h"

void CharacterOffsetFollow::Update() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    Vector3 h = hero->transform()->position();
    transform()->SetPosition({h.x + offset.x, h.y + offset.y, h.z + offset.z});
}

void CharacterOffsetFollow::Reflect(Fields<CharacterOffsetFollow>& f) {
    f("offset", &CharacterOffsetFollow::offset);
}
REGISTER_COMPONENT(CharacterOffsetFollow);
