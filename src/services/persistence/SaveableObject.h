#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Marks an object the level snapshot keeps: it is recreated from the template `objectName` on restore.
class SaveableObject : public Behaviour {
public:
    std::string objectName;

    void Start() override;
    void OnDestroy() override;
    void DestroySelf();

    static void Reflect(Fields<SaveableObject>& f);
};
