#include "services/AchievementCondition.h"
