/*
 * Pairs a counter's name, the tail of its preference key, with the count that meets it.
 */
#pragma once
#include <string>

#include "platform/core/Reflect.h"

// One named count an achievement needs.
struct AchievementCondition {
    std::string condition;
    int value = 0;

    static void Reflect(Fields<AchievementCondition>& f) {
        f("condition", &AchievementCondition::condition);
        f("value", &AchievementCondition::value);
    }
};
