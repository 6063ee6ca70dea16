/*
 * Answers the storage explanation window. Yes requests each permission not yet held, write before
 * read, and closes without waiting for the outcome; No just closes. Closing only clears
 * windowOpen: StorageActive destroys the object once both permissions are held.
 */
#include "services/online/PermissionsRationaleDialog.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "services/online/StorageActive.h"

REGISTER_COMPONENT(PermissionsRationaleDialog);

void PermissionsRationaleDialog::Reflect(Fields<PermissionsRationaleDialog>& f) {
    f("windowOpen", &PermissionsRationaleDialog::windowOpen);
    f.Method("Yes", &PermissionsRationaleDialog::Yes);
    f.Method("No", &PermissionsRationaleDialog::No);
}

void PermissionsRationaleDialog::Yes() {
    for (const char* p : {StorageActive::kWrite, StorageActive::kRead})
        if (!Device::HasStoragePermission(p)) Device::RequestStoragePermission(p);
    windowOpen = false;
}

void PermissionsRationaleDialog::No() { windowOpen = false; }
