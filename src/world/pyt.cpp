/*
 * Destroys its object when a collider enters, after flushing the platform and letting go of a
 * Character parented under it.
 */
#include "world/pyt.h"

#include "hero/Character.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

void pyt::Awake() { platform = GetComponent<WalkablePlatform>(); }

void pyt::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    if (Character* hero = GetComponentInChildren<Character>(true)) {
        if (platform) platform->Flush();
        // Must come before Destroy, which would take the children along with the platform.
        hero->transform()->SetParent(nullptr, true);
    }
    Destroy(gameObject());
}

void pyt::Reflect(Fields<pyt>& f) { f.State("platform", &pyt::platform); }
REGISTER_COMPONENT(pyt);
