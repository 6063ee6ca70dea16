#pragma once
#include "legacy/Bullet.h"

namespace legacy {

// A legacy shot drawn as a void charge; it flies and hits exactly like the plain shot.
class BezdnaMonster : public Bullet {
public:
    Ref<SpriteRenderer> sprite;

    static void Reflect(Fields<BezdnaMonster>& f);

    void Awake() override;
};

}  // namespace legacy
