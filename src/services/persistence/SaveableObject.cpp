/*
 * Reports its object to the active GameHelper at start and withdraws it on destruction; with no
 * active helper, both steps are skipped.
 */
#include "services/persistence/SaveableObject.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "services/persistence/GameHelper.h"

REGISTER_COMPONENT(SaveableObject);

void SaveableObject::Reflect(Fields<SaveableObject>& f) {
    f("objectName", &SaveableObject::objectName);
    f.Method("DestroySelf", &SaveableObject::DestroySelf);
}

void SaveableObject::Start() {
    if (GameHelper* helper = GameHelper::activeGameHelper.get()) {
        helper->Register(this);
        Log::Info("Test saveable addition.");
    }
}

void SaveableObject::OnDestroy() {
    // The helper is looked up again here, because the one active at start may be gone by now.
    if (GameHelper* helper = GameHelper::activeGameHelper.get()) helper->Unregister(this);
}

void SaveableObject::DestroySelf() { Destroy(gameObject()); }
