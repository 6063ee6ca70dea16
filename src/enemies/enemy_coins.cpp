/*
 * Keeps each instance in the Registry from constructor to destructor, so coin holders can be
 * listed without searching the scene.
 */
#include "enemies/enemy_coins.h"

#include "platform/core/Reflect.h"
#include "platform/core/Registry.h"

enemy_coins::enemy_coins() { Registry<enemy_coins>::Add(this); }
enemy_coins::~enemy_coins() { Registry<enemy_coins>::Remove(this); }

void enemy_coins::Reflect(Fields<enemy_coins>& f) {
    f("priority", &enemy_coins::priority);
    f("coins", &enemy_coins::coins);
}
REGISTER_COMPONENT(enemy_coins);
