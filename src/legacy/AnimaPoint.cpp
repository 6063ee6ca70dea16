/*
 * A marker component with nothing to reflect, registered without its namespace.
 */
#include "legacy/AnimaPoint.h"

#include "platform/core/Reflect.h"

namespace legacy {

void AnimaPoint::Reflect(Fields<AnimaPoint>& /*f*/) {}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::AnimaPoint, "AnimaPoint");
