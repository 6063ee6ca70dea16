#include "enemies/enemy_coins.h"

#include "platform/core/Reflect.h"

void enemy_coins::Reflect(Fields<enemy_coins>& f) {
    f("priority", &enemy_coins::priority);
    f("coins", &enemy_coins::coins);
}
REGISTER_COMPONENT(enemy_coins);
