/*
 * Sets its object each frame to the active hero's position plus the offset, without easing; with
 * no hero it stays where it was.
 */
#include "hero/CharacterOffsetFollow.h"

#include "hero/Hero.h"
#include "platform/core/Reflect.h"

void CharacterOffsetFollow::Update() {
    Character* hero = Hero::Active();
    if (!hero) return;
    Vector3 h = Hero::Position(hero);
    transform()->SetPosition({h.x + offset.x, h.y + offset.y, h.z + offset.z});
}

void CharacterOffsetFollow::Reflect(Fields<CharacterOffsetFollow>& f) {
    f("offset", &CharacterOffsetFollow::offset);
}
REGISTER_COMPONENT(CharacterOffsetFollow);
