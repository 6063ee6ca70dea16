#include "services/achievements/AchievementCondition.h"
