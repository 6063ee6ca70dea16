#pragma once
#include <string>
#include <vector>

#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"
#include "services/language/UILanguageHandler.h"
#include "ui/QustionAnswer.h"

// One replica or question of a portrait dialog; cut-scene dialogs show the same parts without questions.
struct PortretDialogPart {
    std::string portret;
    bool rightSide = false;
    bool forceRotate = false;
    Ref<Transform> rotateTarget;
    Ref<UILanguageHandler> translatesName;
    Ref<UILanguageHandler> translatesReplica;
    std::string name_eng;
    std::string name_rus;
    std::string replica_eng;
    std::string replica_rus;
    bool isQuestion = false;
    std::vector<QustionAnswer> answers;

    // The name and replica in the stored language, after the two-way id has picked its fallback.
    std::string Name(bool russian) const;
    std::string Replica(bool russian) const;

    static void Reflect(Fields<PortretDialogPart>& f);
};
