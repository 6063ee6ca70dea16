/*
 * Reuses Bluefire unchanged; the redeclared sprite hides the base's field, so Awake copies the
 * reference across.
 */
#include "legacy/BulletMonster2.h"

#include "platform/core/Reflect.h"

namespace legacy {

void BulletMonster2::Awake() {
    Bluefire::Awake();
    sprite = Bluefire::sprite;
}

void BulletMonster2::Reflect(Fields<BulletMonster2>& f) { f.Base<Bluefire>(); }

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::BulletMonster2, "BulletMonster2");
