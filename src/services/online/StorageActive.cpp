/*
 * Start requests the missing storage permissions and creates one dialog object if either was
 * missing. LateUpdate then polls the device each frame, gives that object its
 * PermissionsRationaleDialog component, and destroys it once both permissions are held.
 */
#include "services/online/StorageActive.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "services/online/PermissionsRationaleDialog.h"

REGISTER_COMPONENT(StorageActive);

void StorageActive::Reflect(Fields<StorageActive>& f) { f("dialog", &StorageActive::dialog); }

namespace {
void Ask(const char* permission, Ref<GameObject>& dialog) {
    if (Device::HasStoragePermission(permission)) return;
    Device::RequestStoragePermission(permission);
    // The reference is the component's own dialog field, so the second Ask finds the object made
    // by the first and creates no other.
    if (!dialog)
        if (Engine* engine = Engine::Current()) dialog = engine->CreateObject("PermissionsDialog");
}
}  // namespace

void StorageActive::Start() {
    Ask(kWrite, dialog);
    Ask(kRead, dialog);
}

void StorageActive::LateUpdate() {
    if (Device::HasStoragePermission(kWrite) && Device::HasStoragePermission(kRead)) {
        if (dialog) Destroy(dialog.get());
        // Cleared so that later frames do not destroy the same object again.
        dialog = {};
        return;
    }
    if (dialog && !dialog->GetComponent<PermissionsRationaleDialog>())
        dialog->AddComponent<PermissionsRationaleDialog>();
}
