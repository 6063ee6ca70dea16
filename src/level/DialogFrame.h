#pragma once
#include <string>
#include <vector>

#include "level/DialogAnswer.h"
#include "platform/base/Vector.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

class UIDialogCreator;

enum class ToggleVar { None = 0, On = 1, Off = 2 };
REFLECT_ENUM(ToggleVar, None, On, Off);

// One step of a speech-bubble dialog, authored in the level.
struct DialogFrame {
    std::string name;
    bool switchFollowerVisual = false;
    bool isFollowerPoint = false;
    bool forceRotate = false;
    Ref<Transform> rotateTarget;
    std::string portret;
    bool showInspector = false;
    float time = 1;   // when it fires, counted from the moment its list was queued
    float delay = 0;  // the running countdown
    float fixedDelay = 0;
    bool togglePlayer = false;
    bool hidePlayer = false;
    ToggleVar levelToggle = ToggleVar::None;
    Ref<Transform> point;  // the anchor; a frame without one does nothing
    Ref<Transform> target;
    Ref<UIDialogCreator> parentCreator;
    std::vector<std::string> translates;
    std::vector<std::string> keys;
    std::string text_eng;
    std::string text_rus;
    bool isPortretDialog = false;
    bool isDialogMenu = false;
    std::vector<DialogAnswer> events;
    bool forceOpenENG = false;
    bool forceOpenRUS = false;
    bool forceOpenTranslates = false;
    Vector2 translatesScroll;
    int translatesIndex = 0;

    static void Reflect(Fields<DialogFrame>& f);
};
