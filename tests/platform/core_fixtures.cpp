/*
 * Registers Journal here, not in the header, so it happens once.
 */
#include "core_fixtures.h"

REGISTER_COMPONENT(Journal);
