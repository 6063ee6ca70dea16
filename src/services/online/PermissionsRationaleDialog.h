#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The window that explains why the game asks for the storage permissions.
class PermissionsRationaleDialog : public Behaviour {
public:
    bool windowOpen = true;
    static constexpr const char* kTitle = "Permissions Request Dialog";
    static constexpr const char* kMessage = "Please let me use the Storage.";

    void Yes();  // asks for the missing permissions and closes
    void No();   // closes; the request can come again next start

    static void Reflect(Fields<PermissionsRationaleDialog>& f);
};
