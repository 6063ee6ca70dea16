#pragma once
#include "legacy/Bluefire.h"

namespace legacy {

// The older shot under another look; it behaves exactly like Bluefire.
class BulletMonster2 : public Bluefire {
public:
    Ref<SpriteRenderer> sprite;

    static void Reflect(Fields<BulletMonster2>& f);

    void Awake() override;
};

}  // namespace legacy
