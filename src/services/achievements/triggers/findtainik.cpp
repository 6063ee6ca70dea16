#include "services/achievements/triggers/findtainik.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

REGISTER_COMPONENT(findtainik);

void findtainik::Reflect(Fields<findtainik>&) {}

void findtainik::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other) || fired_) return;
    fired_ = true;  // the destroy lands at the frame's end; a second contact must not count
    Report("Lovers", "Los_001");
    Destroy(gameObject());
}
