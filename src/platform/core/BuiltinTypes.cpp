// Engine types the data and the dump name.
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

namespace {
struct TransformFields {
    static void Reflect(Fields<Transform>& f) {
        f.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
        f.Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
        f.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
    }
};
// Initialised before main or before first use of this unit, for its side effect: Transform enters
// the registry. The properties name getters and setters, so a loaded value passes through the
// setters and not straight into fields.
const bool transformRegistered = [] {
    TypeInfo& info = TypeRegistry::Get().Add("Transform", typeid(Transform));
    info.source = __FILE__;
    Fields<Transform> f(info);
    TransformFields::Reflect(f);
    return true;
}();
}  // namespace
