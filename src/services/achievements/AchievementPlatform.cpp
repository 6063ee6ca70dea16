#include "services/achievements/AchievementPlatform.h"
