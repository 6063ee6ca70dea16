/*
 * Registers the companion component, which reflects the Follower fields and adds none.
 */
#include "hero/FollowerPimbo.h"

#include "platform/core/Reflect.h"

void FollowerPimbo::Reflect(Fields<FollowerPimbo>& f) { f.Base<Follower>(); }
REGISTER_COMPONENT(FollowerPimbo);
