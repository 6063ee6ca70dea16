/*
 * Builds a buff from its kind, strength and duration, and lists its fields for reflection.
 */
#include "enemies/EnemyBuff.h"

#include "platform/core/Reflect.h"

EnemyBuff::EnemyBuff(EnemyBuffs kind, float buffValue, float seconds)
    : buff(kind), value(buffValue), time(seconds) {
    // The break keeps the first match, which matters for 5, where two names share one value;
    // without a match the name stays empty.
    for (const auto& [n, v] : EnumNames<EnemyBuffs>::entries())
        if (v == kind) {
            name = n;
            break;
        }
}

void EnemyBuff::Reflect(Fields<EnemyBuff>& f) {
    f("name", &EnemyBuff::name);
    f("buff", &EnemyBuff::buff);
    f("value", &EnemyBuff::value);
    f("time", &EnemyBuff::time);
    f("used", &EnemyBuff::used);
    f("effect", &EnemyBuff::effect);
}
