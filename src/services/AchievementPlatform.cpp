#include "services/AchievementPlatform.h"
