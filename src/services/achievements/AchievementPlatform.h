#pragma once
#include "platform/core/ReflectDecl.h"

// Where an achievement can be earned.
enum class AchievementPlatform { Any = 0, PC = 1, Mobile = 2 };
REFLECT_ENUM(AchievementPlatform, Any, PC, Mobile);
