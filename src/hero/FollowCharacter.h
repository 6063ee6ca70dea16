#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Character;

// A camera that eases toward the hero, raised by `offset`.
class FollowCharacter : public Behaviour {
public:
    float speed = 2;
    float offset = 0;
    Ref<Character> target;
    float dist = 0;

    static void Reflect(Fields<FollowCharacter>& f);

protected:
    void Update() override;
};
