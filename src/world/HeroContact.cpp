#include "world/HeroContact.h"

#include "hero/Character.h"
#include "hero/HandlyCamera.h"

Character* HeroOf(Collider2D* other) {
    return other ? other->gameObject()->GetComponent<Character>() : nullptr;
}

void FlyByOnce(Ref<GameObject>& made, bool use, const Ref<Transform>& target, float speed, float pause) {
    Character* hero = Character::activeCharacter.get();
    if (!use || made || !target || !hero) return;
    Vector3 from = hero->transform()->position(), to = target->position();
    made = HandlyCamera::CreateHandly({from.x, from.y}, {to.x, to.y}, speed, pause);
}
