/*
 * Registers the component so that scene text can create it by type.
 */
#include "physics_probe.h"

REGISTER_COMPONENT(PhysicsProbe);
