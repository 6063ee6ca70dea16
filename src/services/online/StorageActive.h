#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"

// Asks the phone for the external-storage permissions and keeps the explanation window up until both are
// given.
class StorageActive : public Behaviour {
public:
    Ref<GameObject> dialog;
    static constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kRead = "android.permission.READ_EXTERNAL_STORAGE";

    void Start() override;
    void LateUpdate() override;

    static void Reflect(Fields<StorageActive>& f);
};
